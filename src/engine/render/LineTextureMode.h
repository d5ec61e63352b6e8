#pragma once
#include "engine/core/EnumNames.h"

namespace engine {

// Stretch: the texture spans the whole line once (times the material's texture scale);
// Tile: it repeats every world unit of length along the line (divided by the width).
enum class LineTextureMode { Stretch, Tile };

ENGINE_ENUM_NAMES(LineTextureMode,
                  {{LineTextureMode::Stretch, "Stretch"}, {LineTextureMode::Tile, "Tile"}})

}  // namespace engine
