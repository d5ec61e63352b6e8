#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector3.h"
#include "engine/nav/NavLinkInput.h"
#include "engine/nav/NavMeshBuildSettings.h"

namespace engine {

// World-space triangle soup and links the mesh is built from.
class NavMeshBuildInput {
 public:
  NavMeshBuildSettings settings;

  // A box of the given centre and size in the local space of `localToWorld`.
  void AddBox(const Matrix4x4& localToWorld, Vector3 center, Vector3 size);
  // Triangles given by index triples into `vertices`, in the local space of `localToWorld`.
  void AddTriangles(const Matrix4x4& localToWorld, const std::vector<Vector3>& vertices,
                    const std::vector<int>& indices);
  // World-space triangles, three corners each.
  void AddTriangleSoup(const std::vector<Vector3>& corners);
  void AddLink(NavLinkInput link) { links_.push_back(link); }

  const std::vector<float>& vertices() const { return vertices_; }
  const std::vector<int>& triangles() const { return triangles_; }
  const std::vector<NavLinkInput>& links() const { return links_; }
  int vertexCount() const { return static_cast<int>(vertices_.size() / 3); }
  int triangleCount() const { return static_cast<int>(triangles_.size() / 3); }
  bool empty() const { return triangles_.empty(); }
  // Of the triangles and links, bit for bit: the same scene gives the same hash on every load.
  std::uint64_t GeometryHash() const;

 private:
  int AddVertex(Vector3 v);

  std::vector<float> vertices_;
  std::vector<int> triangles_;
  std::vector<NavLinkInput> links_;
};

}  // namespace engine
