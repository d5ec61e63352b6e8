/*
 * Ties a collider's enabled life to the physics world: enabling adds it, disabling or destroying
 * removes it. The queries call Prepare before they read the world's data, and fall back to the
 * object hierarchy or a zero-size box while the collider is not registered.
 */
#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

Collider::Collider() = default;

Collider::~Collider() {
  if (PhysicsWorld* world = PhysicsWorld::IfExists()) world->Remove(*this);
}

void Collider::OnEnable() { PhysicsWorld::Get().Add(*this); }

void Collider::OnDisable() {
  if (PhysicsWorld* world = PhysicsWorld::IfExists()) world->Remove(*this);
}

Ref<Rigidbody> Collider::attachedRigidbody() const {
  if (registered_) {
    PhysicsWorld::Get().Prepare();
    return Ref<Rigidbody>(attached_);
  }
  return gameObject().GetComponentInParent<Rigidbody>();
}

Bounds Collider::bounds() const {
  btVector3 min;
  btVector3 max;
  PhysicsWorld* world = PhysicsWorld::IfExists();
  if (!registered_ || !world) return Bounds{transform().position(), Vector3::zero()};
  world->Prepare();
  if (!world->AabbOf(*this, min, max)) return Bounds{transform().position(), Vector3::zero()};
  // Bullet gives two corners: 1 and 5 on an axis become centre 3 and half-size 2.
  return Bounds{bullet::FromBt((min + max) * 0.5f), bullet::FromBt((max - min) * 0.5f)};
}

void Collider::AppendWorldTriangles(std::vector<Vector3>&) const {}

}  // namespace engine
