#pragma once
#include "engine/core/Vector3.h"

namespace engine {

// A position as the navigation library takes it: three floats in one array.
struct DetourVector {
  float v[3];

  DetourVector() : v{0, 0, 0} {}
  explicit DetourVector(Vector3 p) : v{p.x, p.y, p.z} {}
  Vector3 ToVector3() const { return {v[0], v[1], v[2]}; }
  static Vector3 ToVector3(const float* p) { return {p[0], p[1], p[2]}; }
};

}  // namespace engine
