/*
 * Reduces two touching surfaces' values to one number, whichever order they come in.
 */
#include "engine/physics/PhysicMaterial.h"

#include <algorithm>

namespace engine {

float PhysicMaterial::Combine(float a, PhysicMaterialCombine modeA, float b,
                              PhysicMaterialCombine modeB) {
  // Enumerators compare by declaration order, so reordering them changes results: 0.6 under
  // Average with 0.5 under Multiply gives 0.3.
  switch (std::max(modeA, modeB)) {
    case PhysicMaterialCombine::Minimum:
      return std::min(a, b);
    case PhysicMaterialCombine::Multiply:
      return a * b;
    case PhysicMaterialCombine::Maximum:
      return std::max(a, b);
    case PhysicMaterialCombine::Average:
      break;
  }
  return (a + b) * 0.5f;
}

}  // namespace engine
