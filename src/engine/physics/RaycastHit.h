#pragma once
#include "engine/core/Vector3.h"
#include "engine/scene/Ref.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// One hit of a ray or cast. transform is the hit collider's transform; rigidbody is the
// collider's attached body, empty for static scenery.
struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0.0f;
  Ref<Collider> collider;
  Ref<Rigidbody> rigidbody;
  Ref<Transform> transform;
};

}  // namespace engine
