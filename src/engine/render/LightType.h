/*
 * Lists the kinds of light and pairs each with its name as text.
 */
#pragma once
#include "engine/core/EnumNames.h"

namespace engine {

enum class LightType { Spot, Directional, Point };

ENGINE_ENUM_NAMES(LightType, {{LightType::Spot, "Spot"},
                              {LightType::Directional, "Directional"},
                              {LightType::Point, "Point"}})

}  // namespace engine
