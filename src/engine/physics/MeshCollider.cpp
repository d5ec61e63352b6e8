/*
 * Holds an indexed triangle mesh and turns it into a Bullet shape or into world-space triangles.
 * SetMesh bumps a revision that is part of the shape key, which is how new data leads to a
 * rebuild. Both outputs skip triangles with bad indices.
 */
#include "engine/physics/MeshCollider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/BulletMath.h"
#include "engine/scene/Transform.h"

namespace engine {

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetMesh(std::vector<Vector3> newVertices, std::vector<int> newTriangles) {
  vertices = std::move(newVertices);
  triangles = std::move(newTriangles);
  revision_ += 1.0f;
}

// Needs `first + 2` to be a valid position in `triangles`; the callers' loop conditions see to
// that.
bool MeshCollider::ValidTriangle(std::size_t first) const {
  const int count = static_cast<int>(vertices.size());
  for (std::size_t i = first; i < first + 3; ++i) {
    if (triangles[i] < 0 || triangles[i] >= count) return false;
  }
  return true;
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(Vector3 scale) {
  auto mesh = std::make_unique<btTriangleMesh>();
  // An incomplete last triangle is ignored: 8 indices give two triangles.
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    if (!ValidTriangle(i)) continue;
    mesh->addTriangle(bullet::ToBt(Vector3::Scale(vertices[triangles[i]], scale)),
                      bullet::ToBt(Vector3::Scale(vertices[triangles[i + 1]], scale)),
                      bullet::ToBt(Vector3::Scale(vertices[triangles[i + 2]], scale)));
  }
  // The shape keeps pointing at the old mesh until it is replaced, so the old one lives on.
  std::unique_ptr<btCollisionShape> shape;
  // Without a usable triangle the caller still gets a shape, one that collides with nothing.
  if (mesh->getNumTriangles() == 0) {
    shape = std::make_unique<btEmptyShape>();
  } else {
    shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
  }
  // This frees the mesh from two builds ago, so the shape that used it must be gone by now.
  previousMesh_ = std::move(mesh_);
  mesh_ = std::move(mesh);
  return shape;
}

Collider::ShapeKey MeshCollider::shapeKey() const {
  // Vertex positions are not in the key; the revision stands for them.
  return {0.0f,
          revision_,
          static_cast<float>(vertices.size()),
          static_cast<float>(triangles.size()),
          0.0f,
          0.0f,
          0.0f,
          0.0f};
}

void MeshCollider::AppendWorldTriangles(std::vector<Vector3>& soup) const {
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    if (!ValidTriangle(i)) continue;
    for (std::size_t k = i; k < i + 3; ++k)
      soup.push_back(transform().TransformPoint(vertices[triangles[k]]));
  }
}

}  // namespace engine
