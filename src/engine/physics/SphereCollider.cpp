/*
 * Turns a sphere collider's radius and scale into a Bullet sphere.
 */
#include "engine/physics/SphereCollider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(Vector3 scale) {
  // Scale (1, -3, 2) makes radius 0.5 into 1.5; abs lets mirrored axes count by size.
  const float grow = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
  return std::make_unique<btSphereShape>(std::abs(radius) * grow);
}

Collider::ShapeKey SphereCollider::shapeKey() const {
  return {0.0f, center.x, center.y, center.z, radius, 0.0f, 0.0f, 0.0f};
}

}  // namespace engine
