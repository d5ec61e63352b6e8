#pragma once
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/physics/ContactPoint.h"
#include "engine/scene/Ref.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

// What OnCollisionEnter/Stay/Exit receive: the other side of the contact and the contact points.
class Collision {
 public:
  Ref<Collider> collider;
  Ref<Rigidbody> rigidbody;
  Ref<Transform> transform;
  Ref<SceneObject> gameObject;
  std::vector<ContactPoint> contacts;
  // The other side's velocity minus the receiver's, taken before the step that made the contact.
  Vector3 relativeVelocity;

  int contactCount() const { return static_cast<int>(contacts.size()); }
  const ContactPoint& GetContact(int index) const { return contacts.at(index); }
};

}  // namespace engine
