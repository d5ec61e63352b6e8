#include "framework/GameLayers.h"

namespace HxFramework {
namespace {

// The engine learns the game's layer names and collisions when the game library loads, before
// any scene.
const bool kNamesGiven = (engine::LayerMask::SetNames(GameLayers::Table()), true);
const bool kCollisionsGiven =
    (engine::Physics::SetProjectLayerCollisions(GameLayers::Collisions()), true);

}  // namespace
}  // namespace HxFramework
