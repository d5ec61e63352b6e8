/*
 * Describes a box by its centre and full edge lengths; both go into the shape key, so a change to
 * either rebuilds the Bullet shape.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  Vector3 center;
  Vector3 size = Vector3::one();

  static void Describe(Fields& f) {
    Collider::Describe(f);
    f("center", &BoxCollider::center);
    f("size", &BoxCollider::size);
  }

  void AppendWorldTriangles(std::vector<Vector3>& soup) const override;

 protected:
  std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) override;
  ShapeKey shapeKey() const override;
  Vector3 shapeCenter() const override { return center; }
};

}  // namespace engine
