#pragma once
#include "engine/core/EnumNames.h"

namespace engine {

// How a rotation tween reaches its Euler angles: the shortest way round, or through every
// degree between the start and the end, so 0 to 360 is one full turn.
enum class RotateMode { Fast, FastBeyond360 };
ENGINE_ENUM_NAMES(RotateMode,
                  {{RotateMode::Fast, "Fast"}, {RotateMode::FastBeyond360, "FastBeyond360"}})

}  // namespace engine
