#include "engine/physics/CapsuleCollider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(Vector3 scale) {
  const int axis = std::clamp(direction, 0, 2);
  float across = 0.0f;
  for (int i = 0; i < 3; ++i) {
    if (i != axis) across = std::max(across, std::abs(scale[i]));
  }
  const float r = std::abs(radius) * across;
  // The straight part between the caps; a capsule shorter than its two caps is a sphere.
  const float straight = std::max(std::abs(height * scale[axis]) - 2.0f * r, 0.0f);
  if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, straight);
  if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, straight);
  return std::make_unique<btCapsuleShape>(r, straight);
}

Collider::ShapeKey CapsuleCollider::shapeKey() const {
  return {0.0f, center.x, center.y, center.z, radius, height, static_cast<float>(direction), 0.0f};
}

}  // namespace engine
