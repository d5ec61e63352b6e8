#pragma once
#include <cstdint>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

// The game's one random stream. The same seed gives the same sequence on every machine.
class Random {
 public:
  static void InitState(uint32_t seed);
  // In [min, maxExclusive); min when they are equal; in (maxExclusive, min] when reversed.
  static int Range(int min, int maxExclusive);
  // In [min, maxInclusive], both ends reachable.
  static float Range(float min, float maxInclusive);
  // In [0, 1], both ends reachable.
  static float value();
  static Vector3 insideUnitSphere();
  static Vector2 insideUnitCircle();
  static Vector3 onUnitSphere();
  // Uniform over all rotations.
  static Quaternion rotation();
};

}  // namespace engine
