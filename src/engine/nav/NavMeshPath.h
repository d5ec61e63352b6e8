#pragma once
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/nav/NavMeshPathStatus.h"

namespace engine {

// The result of a path query: the corners of the straightened path, start and end included, and
// how far it gets. A link crossed on the way shows as its two ends.
class NavMeshPath {
 public:
  const std::vector<Vector3>& corners() const { return corners_; }
  NavMeshPathStatus status() const { return status_; }
  void ClearCorners();

 private:
  friend class NavMesh;
  std::vector<Vector3> corners_;
  NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
};

}  // namespace engine
