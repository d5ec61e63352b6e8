#include "framework/GameLayers.h"

namespace HxFramework {
namespace {

// The engine learns the game's layer names when the game library loads, before any scene.
const bool kNamesGiven = (engine::LayerMask::SetNames(GameLayers::Table()), true);

}  // namespace
}  // namespace HxFramework
