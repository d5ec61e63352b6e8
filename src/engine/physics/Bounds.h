/*
 * Stores a box as its centre and half-size and derives the corners and the full size on each call.
 */
#pragma once
#include "engine/core/Vector3.h"

namespace engine {

// An axis-aligned box in world space.
struct Bounds {
  Vector3 center;
  Vector3 extents;

  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  Vector3 size() const { return extents * 2.0f; }
  // Points on a face count as inside, so a zero-size box still contains its centre.
  bool Contains(Vector3 p) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
  }
};

}  // namespace engine
