#pragma once
#include "engine/physics/Collider.h"

class btTriangleMesh;

namespace engine {

// Static triangle geometry: three indices into vertices per triangle, in local space.
class MeshCollider : public Collider {
 public:
  std::vector<Vector3> vertices;
  std::vector<int> triangles;

  MeshCollider();
  ~MeshCollider() override;

  static void Describe(Fields& f) {
    Collider::Describe(f);
    f("vertices", &MeshCollider::vertices);
    f("triangles", &MeshCollider::triangles);
  }

  // Replaces the geometry; the shape is rebuilt at the next sync.
  void SetMesh(std::vector<Vector3> newVertices, std::vector<int> newTriangles);
  void AppendWorldTriangles(std::vector<Vector3>& soup) const override;

 protected:
  std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) override;
  ShapeKey shapeKey() const override;
  bool canShapeBody() const override { return false; }

 private:
  // Triangles naming a vertex that does not exist are skipped.
  bool ValidTriangle(std::size_t first) const;

  std::unique_ptr<btTriangleMesh> mesh_;
  std::unique_ptr<btTriangleMesh> previousMesh_;
  float revision_ = 0.0f;
};

}  // namespace engine
