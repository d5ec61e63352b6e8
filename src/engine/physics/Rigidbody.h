#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/physics/RigidbodyInterpolation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

class btRigidBody;
class btCollisionShape;
class btVector3;

namespace engine {

class Collider;

// A body moved by the simulation (or, kinematic, by its transform). Its shape is the first
// enabled collider on its own object; the public fields take effect at the next physics step.
class Rigidbody : public Component {
 public:
  float mass = 1.0f;
  float drag = 0.0f;
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;
  int constraints = RigidbodyConstraints::None;
  float maxAngularVelocity = 7.0f;
  RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;

  Rigidbody();
  ~Rigidbody() override;

  static void Describe(Fields& f) {
    f("mass", &Rigidbody::mass);
    f("drag", &Rigidbody::drag);
    f("angularDrag", &Rigidbody::angularDrag);
    f("useGravity", &Rigidbody::useGravity);
    f("isKinematic", &Rigidbody::isKinematic);
    f("constraints", &Rigidbody::constraints);
    f("maxAngularVelocity", &Rigidbody::maxAngularVelocity);
    f("interpolation", &Rigidbody::interpolation);
  }

  Vector3 velocity() const;
  void SetVelocity(Vector3 value);
  Vector3 angularVelocity() const;
  // Clamped to maxAngularVelocity.
  void SetAngularVelocity(Vector3 value);
  bool freezeRotation() const;
  void SetFreezeRotation(bool freeze);
  // The body's pose in the simulation (its transform's until the body has been simulated).
  Vector3 position() const;
  Quaternion rotation() const;

  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
  // Pushes away from centre, fading linearly to nothing at radius (radius 0: no fade). The
  // direction is taken from a centre moved down by upwardsModifier, which lifts the push.
  void AddExplosionForce(float explosionForce, Vector3 centre, float radius,
                         float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;

  // The body exists and takes forces (not kinematic).
  btRigidBody* dynamicBody() const;
  void ApplyTorque(const btVector3& torque, ForceMode mode);

  std::unique_ptr<btRigidBody> body_;
  std::unique_ptr<btCollisionShape> emptyShape_;
  Collider* shape_ = nullptr;
  Vector3 centerOffset_;
  Vector3 writtenPosition_;
  Quaternion writtenRotation_;
  std::uint64_t syncedVersion_ = ~std::uint64_t{0};  // the transform's, when last pushed
  Vector3 preStepVelocity_;
  float syncedMass_ = -1.0f;
  int syncedConstraints_ = -1;
  bool syncedKinematic_ = false;
  bool registered_ = false;
  // Listed for the next structure refresh.
  bool stale_ = false;
  // Place among the world's bodies: one that joined later has a larger number.
  std::uint64_t order_ = 0;
};

}  // namespace engine
