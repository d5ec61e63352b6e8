#include "engine/physics/BoxCollider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/physics/BulletMath.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// Bullet keeps its collision margin inside a box; thin boxes need a thinner one.
constexpr float kDefaultMargin = 0.04f;

// Corner i has bit 0 for +x, bit 1 for +y, bit 2 for +z.
constexpr std::array<std::array<int, 3>, 12> kFaces{{
    {0, 2, 1},
    {1, 2, 3},  // -z
    {4, 5, 6},
    {5, 7, 6},  // +z
    {0, 1, 4},
    {1, 5, 4},  // -y
    {2, 6, 3},
    {3, 6, 7},  // +y
    {0, 4, 2},
    {2, 4, 6},  // -x
    {1, 3, 5},
    {3, 7, 5},  // +x
}};

}  // namespace

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(Vector3 scale) {
  const Vector3 half = Vector3::Scale(size, scale) * 0.5f;
  const btVector3 extents(std::abs(half.x), std::abs(half.y), std::abs(half.z));
  auto shape = std::make_unique<btBoxShape>(extents);
  const float smallest = std::min({extents.x(), extents.y(), extents.z()});
  shape->setMargin(std::clamp(smallest * 0.5f, 1e-4f, kDefaultMargin));
  return shape;
}

Collider::ShapeKey BoxCollider::shapeKey() const {
  return {0.0f, center.x, center.y, center.z, size.x, size.y, size.z, 0.0f};
}

void BoxCollider::AppendWorldTriangles(std::vector<Vector3>& soup) const {
  std::array<Vector3, 8> corners;
  for (int i = 0; i < 8; ++i) {
    const Vector3 sign{(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f};
    corners[i] = transform().TransformPoint(center + Vector3::Scale(size, sign));
  }
  for (const auto& face : kFaces) {
    for (int corner : face) soup.push_back(corners[corner]);
  }
}

}  // namespace engine
