#pragma once
#include "engine/core/Vector3.h"

namespace engine {

// The answer of a mesh sampling query.
struct NavMeshHit {
  Vector3 position;    // the mesh point found; infinite when nothing was found
  Vector3 normal;      // up for a point on the mesh
  float distance = 0;  // from the query point; infinite when nothing was found
  int mask = 0;        // area mask bit of the polygon found
  bool hit = false;
};

}  // namespace engine
