#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

class Rigidbody;

// A shape in the physics world, placed by its object's transform. Enabled with the component's
// enabled flag; sizes, the trigger flag and the layer may change at run time and take effect at
// the next physics step.
class Collider : public Component {
 public:
  bool isTrigger = false;
  // A hit box: found by rays and sweeps, but never touches, triggers or carries anything, so a
  // crowd of animated limbs costs the physics step only its own boxes. Set before it is enabled.
  bool queryOnly = false;
  // Shared surface; null means the default material.
  std::shared_ptr<PhysicMaterial> material;

  Collider();
  ~Collider() override;

  static void Describe(Fields& f) {
    f("isTrigger", &Collider::isTrigger);
    f("queryOnly", &Collider::queryOnly);
  }

  // The nearest Rigidbody on this object or above it; empty for static scenery.
  Ref<Rigidbody> attachedRigidbody() const;
  // World-space box around the shape as of the latest sync with the physics world.
  Bounds bounds() const;
  // Appends the shape's surface as world-space triangles, three vertices each. Only solid
  // geometry that can be walked on gives triangles (boxes and meshes).
  virtual void AppendWorldTriangles(std::vector<Vector3>& soup) const;

  // Values that decide the shape; a change rebuilds it.
  using ShapeKey = std::array<float, 8>;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  // The shape in this object's scaled local space, centred on shapeCenter().
  virtual std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) = 0;
  virtual ShapeKey shapeKey() const = 0;
  virtual Vector3 shapeCenter() const { return Vector3::zero(); }
  // Meshes can only be static scenery or carried along, never a moving body's own shape.
  virtual bool canShapeBody() const { return true; }

 private:
  friend class PhysicsWorld;

  std::unique_ptr<btCollisionShape> shape_;
  // Own object while this collider is not the shape of a Rigidbody on its object.
  std::unique_ptr<btCollisionObject> object_;
  Rigidbody* shapedBody_ = nullptr;
  Rigidbody* attached_ = nullptr;
  ShapeKey shapeKey_{};
  Vector3 scale_;
  Vector3 syncedPosition_;
  Quaternion syncedRotation_;
  std::uint64_t syncedVersion_ = ~std::uint64_t{0};  // the transform's, when last pushed
  int syncedLayer_ = -1;
  bool syncedTrigger_ = false;
  bool registered_ = false;
  // Whether object_ sits in the hit-box tree rather than in the Bullet world.
  bool inQueryTree_ = false;
  // Listed for the next structure refresh.
  bool stale_ = false;
  // Place among the world's colliders: one that joined later has a larger number.
  std::uint64_t order_ = 0;
};

}  // namespace engine
