#pragma once
#include "engine/core/EnumNames.h"

namespace engine {

// View: the line's width faces the camera; TransformZ: it lies flat in its transform's xy
// plane, facing along the transform's z axis.
enum class LineAlignment { View, TransformZ };

ENGINE_ENUM_NAMES(LineAlignment,
                  {{LineAlignment::View, "View"}, {LineAlignment::TransformZ, "TransformZ"}})

}  // namespace engine
