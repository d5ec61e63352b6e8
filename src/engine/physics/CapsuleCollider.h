#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// height is the whole length including both caps; direction is the axis (0 x, 1 y, 2 z).
class CapsuleCollider : public Collider {
 public:
  Vector3 center;
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;

  static void Describe(Fields& f) {
    Collider::Describe(f);
    f("center", &CapsuleCollider::center);
    f("radius", &CapsuleCollider::radius);
    f("height", &CapsuleCollider::height);
    f("direction", &CapsuleCollider::direction);
  }

 protected:
  std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) override;
  ShapeKey shapeKey() const override;
  Vector3 shapeCenter() const override { return center; }
};

}  // namespace engine
