#pragma once
#include "engine/core/Vector3.h"
#include "engine/scene/Ref.h"

namespace engine {

class Collider;

// A point where two colliders touch, seen by the receiver of the event: the point lies on the
// other collider's surface and the normal points from the other collider toward this one.
struct ContactPoint {
  Vector3 point;
  Vector3 normal;
  float separation = 0.0f;
  Ref<Collider> thisCollider;
  Ref<Collider> otherCollider;
};

}  // namespace engine
