#pragma once
#include "engine/core/EnumNames.h"

namespace engine {

// Smoothing of a body's drawn pose between steps; kept for the renderer, the simulation
// ignores it.
enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };

ENGINE_ENUM_NAMES(RigidbodyInterpolation, {{RigidbodyInterpolation::None, "None"},
                                           {RigidbodyInterpolation::Interpolate, "Interpolate"},
                                           {RigidbodyInterpolation::Extrapolate, "Extrapolate"}})

}  // namespace engine
