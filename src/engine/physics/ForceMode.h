#pragma once
#include "engine/core/EnumNames.h"

namespace engine {

// Force and Acceleration act over the coming step; Impulse and VelocityChange act at once.
// Acceleration and VelocityChange ignore the mass.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

ENGINE_ENUM_NAMES(ForceMode, {{ForceMode::Force, "Force"},
                              {ForceMode::Acceleration, "Acceleration"},
                              {ForceMode::Impulse, "Impulse"},
                              {ForceMode::VelocityChange, "VelocityChange"}})

}  // namespace engine
