/*
 * A ball-shaped collider set by a centre and a radius, which it describes after the base class's
 * own fields.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  Vector3 center;
  float radius = 0.5f;

  static void Describe(Fields& f) {
    Collider::Describe(f);
    f("center", &SphereCollider::center);
    f("radius", &SphereCollider::radius);
  }

 protected:
  // A non-uniform scale uses its largest axis.
  std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) override;
  // Carries centre and radius but not the scale, which BuildShape is handed separately.
  ShapeKey shapeKey() const override;
  Vector3 shapeCenter() const override { return center; }
};

}  // namespace engine
