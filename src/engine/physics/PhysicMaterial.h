#pragma once
#include "engine/core/EnumNames.h"

namespace engine {

// How the values of two touching materials combine; when the two differ, the later one in this
// list wins (Maximum over Multiply over Minimum over Average).
enum class PhysicMaterialCombine { Average, Minimum, Multiply, Maximum };

ENGINE_ENUM_NAMES(PhysicMaterialCombine, {{PhysicMaterialCombine::Average, "Average"},
                                          {PhysicMaterialCombine::Minimum, "Minimum"},
                                          {PhysicMaterialCombine::Multiply, "Multiply"},
                                          {PhysicMaterialCombine::Maximum, "Maximum"}})

// Surface of a collider; several colliders may share one and see its changes at the next step.
struct PhysicMaterial {
  float dynamicFriction = 0.6f;
  float staticFriction = 0.6f;
  float bounciness = 0.0f;
  PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
  PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

  // The combined value of two materials' values under their combine modes.
  static float Combine(float a, PhysicMaterialCombine modeA, float b, PhysicMaterialCombine modeB);
};

}  // namespace engine
