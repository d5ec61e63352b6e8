/*
 * Passes velocity, force and torque calls from a component on to its Bullet body, which
 * PhysicsWorld takes in on enable and drops on disable or destruction. Changes to motion first go
 * through dynamicBody, so they do nothing while there is no Bullet body or the component is
 * kinematic. Relative variants rotate their vector into world space and hand over to the plain
 * ones, and an explosion ends up as an ordinary AddForce. Public fields such as constraints are
 * only stored here.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Transform.h"

namespace engine {

using bullet::FromBt;
using bullet::ToBt;

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
  // IfExists rather than Get: a component destroyed after the world is gone must not make a new
  // one.
  if (PhysicsWorld* world = PhysicsWorld::IfExists()) world->Remove(*this);
}

void Rigidbody::OnEnable() { PhysicsWorld::Get().Add(*this); }

void Rigidbody::OnDisable() {
  if (PhysicsWorld* world = PhysicsWorld::IfExists()) world->Remove(*this);
}

btRigidBody* Rigidbody::dynamicBody() const {
  if (!body_ || isKinematic) return nullptr;
  // isKinematic has been cleared since the latest sync, so the Bullet body is brought in line
  // before it takes forces. body_ is read only after that.
  if (syncedKinematic_) PhysicsWorld::Get().Sync();
  return body_.get();
}

Vector3 Rigidbody::velocity() const {
  return body_ && !isKinematic ? FromBt(body_->getLinearVelocity()) : Vector3::zero();
}

void Rigidbody::SetVelocity(Vector3 value) {
  if (btRigidBody* body = dynamicBody()) {
    // setLinearVelocity does not apply the linear factor itself; multiplying here keeps an axis
    // with factor 0 from gaining speed.
    body->setLinearVelocity(ToBt(value) * body->getLinearFactor());
    // Bullet puts resting bodies to sleep, and a sleeping one would not move with its new
    // velocity.
    body->activate(true);
  }
}

Vector3 Rigidbody::angularVelocity() const {
  return body_ && !isKinematic ? FromBt(body_->getAngularVelocity()) : Vector3::zero();
}

void Rigidbody::SetAngularVelocity(Vector3 value) {
  if (btRigidBody* body = dynamicBody()) {
    btVector3 spin = ToBt(value) * body->getAngularFactor();
    const float limit = std::max(maxAngularVelocity, 0.0f);
    // With limit 7, a spin of (0, 0, 10) has 100 > 49 and becomes (0, 0, 7). A zero spin never
    // gets here, so normalized has a length to divide by.
    if (spin.length2() > limit * limit) spin = spin.normalized() * limit;
    body->setAngularVelocity(spin);
    body->activate(true);
  }
}

bool Rigidbody::freezeRotation() const {
  // True only with all three axes frozen: X and Y alone give 48, not 112.
  return (constraints & RigidbodyConstraints::FreezeRotation) ==
         RigidbodyConstraints::FreezeRotation;
}

void Rigidbody::SetFreezeRotation(bool freeze) {
  if (freeze) {
    constraints |= RigidbodyConstraints::FreezeRotation;
  } else {
    // Also clears axes that were frozen one by one.
    constraints &= ~RigidbodyConstraints::FreezeRotation;
  }
}

Vector3 Rigidbody::position() const {
  if (!body_) return transform().position();
  // The Bullet body sits at the shape's centre, so the offset is undone in the body's own axes.
  // Unrotated at (0, 3, 0) with offset (0, 1, 0), the result is (0, 2, 0).
  const btTransform pose = body_->getWorldTransform() *
                           btTransform(btQuaternion::getIdentity(), ToBt(centerOffset_)).inverse();
  return FromBt(pose.getOrigin());
}

Quaternion Rigidbody::rotation() const {
  return body_ ? FromBt(body_->getWorldTransform().getRotation()) : transform().rotation();
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  btRigidBody* body = dynamicBody();
  if (!body) return;
  const btVector3 f = ToBt(force);
  switch (mode) {
    case ForceMode::Force:
      body->applyCentralForce(f);
      break;
    case ForceMode::Acceleration:
      // Cancels the mass Bullet divides by: for mass 2, f = 3 is applied as 6 and accelerates by
      // 3.
      body->applyCentralForce(f / body->getInvMass());
      break;
    case ForceMode::Impulse:
      body->applyCentralImpulse(f);
      break;
    case ForceMode::VelocityChange:
      body->setLinearVelocity(body->getLinearVelocity() + f * body->getLinearFactor());
      break;
  }
  body->activate(true);
}

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) {
  AddForce(rotation() * force, mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  if (dynamicBody()) ApplyTorque(ToBt(torque), mode);
}

void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode) {
  AddTorque(rotation() * torque, mode);
}

// Uses body_ unchecked, so callers must have had a non-null dynamicBody first.
void Rigidbody::ApplyTorque(const btVector3& torque, ForceMode mode) {
  btRigidBody& body = *body_;
  // Acceleration and VelocityChange skip the inertia: turn them into what Bullet takes.
  const btMatrix3x3& inverseInertia = body.getInvInertiaTensorWorld();
  btVector3 scaled = torque;
  if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) {
    // A zero determinant has no inverse, as when the body has no inverse inertia; the torque then
    // stays as given.
    if (inverseInertia.determinant() != 0.0f) scaled = inverseInertia.inverse() * torque;
  }
  switch (mode) {
    case ForceMode::Force:
    case ForceMode::Acceleration:
      body.applyTorque(scaled);
      break;
    case ForceMode::Impulse:
      body.applyTorqueImpulse(torque);
      break;
    case ForceMode::VelocityChange:
      body.setAngularVelocity(body.getAngularVelocity() + torque * body.getAngularFactor());
      break;
  }
  body.activate(true);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 point, ForceMode mode) {
  btRigidBody* body = dynamicBody();
  if (!body) return;
  // Bullet takes the point relative to the centre of mass, in world axes.
  const btVector3 arm = ToBt(point) - body->getCenterOfMassPosition();
  const btVector3 f = ToBt(force);
  switch (mode) {
    case ForceMode::Force:
      body->applyForce(f, arm);
      break;
    case ForceMode::Acceleration:
      body->applyForce(f / body->getInvMass(), arm);
      break;
    case ForceMode::Impulse:
      body->applyImpulse(f, arm);
      break;
    case ForceMode::VelocityChange:
      body->applyImpulse(f / body->getInvMass(), arm);
      break;
  }
  body->activate(true);
}

void Rigidbody::AddExplosionForce(float explosionForce, Vector3 centre, float radius,
                                  float upwardsModifier, ForceMode mode) {
  btRigidBody* body = dynamicBody();
  if (!body) return;
  const Vector3 target = FromBt(body->getCenterOfMassPosition());
  const float distance = Vector3::Distance(target, centre);
  if (radius > 0.0f && distance > radius) return;
  // Fades by distance from the real centre, not the lowered one: at 4 of radius 10, a force of 500
  // pushes with 300.
  const float fade = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
  const Vector3 from = centre - Vector3::up() * upwardsModifier;
  Vector3 direction = target - from;
  // A body at the very centre gets no push: it has no direction away from it.
  if (direction.sqrMagnitude() < 1e-10f) return;
  AddForce(direction.normalized() * (explosionForce * fade), mode);
}

}  // namespace engine
