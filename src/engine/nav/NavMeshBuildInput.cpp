/*
 * Collects world-space geometry for a mesh build in flat arrays, three floats per vertex and three
 * indices per triangle. Boxes and triangle soups are turned into indexed triangles and go through
 * AddTriangles, which moves them to world space and keeps their facing. The hash covers the
 * geometry and links but not the settings.
 */
#include "engine/nav/NavMeshBuildInput.h"

#include <array>

#include "engine/nav/NavHash.h"

namespace engine {

namespace {

// Corner i of a unit box: bit 0 = +x, bit 1 = +y, bit 2 = +z. Faces turn clockwise seen from
// outside, the engine's front-face order, which the voxeliser reads as facing outward.
constexpr std::array<std::array<int, 4>, 6> kBoxFaces = {{
    {0, 4, 6, 2},  // -x
    {1, 3, 7, 5},  // +x
    {0, 1, 5, 4},  // -y
    {2, 6, 7, 3},  // +y
    {0, 2, 3, 1},  // -z
    {4, 5, 7, 6},  // +z
}};

}  // namespace

void NavMeshBuildInput::AddBox(const Matrix4x4& localToWorld, Vector3 center, Vector3 size) {
  std::vector<Vector3> corners;
  for (int i = 0; i < 8; ++i) {
    // Corner 5 has bits 0 and 2 set, so it lies at +x, -y, +z; with size 2 that is (1, -1, 1) from
    // the centre.
    const Vector3 sign{(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f};
    corners.push_back(center + Vector3::Scale(sign, size));
  }
  std::vector<int> indices;
  for (const auto& face : kBoxFaces) {
    indices.insert(indices.end(), {face[0], face[1], face[2], face[0], face[2], face[3]});
  }
  AddTriangles(localToWorld, corners, indices);
}

void NavMeshBuildInput::AddTriangles(const Matrix4x4& localToWorld,
                                     const std::vector<Vector3>& vertices,
                                     const std::vector<int>& indices) {
  // Taken before the new vertices go in: with 8 already stored, the caller's index 0 becomes 8.
  const int base = vertexCount();
  for (const Vector3& v : vertices) AddVertex(localToWorld.MultiplyPoint3x4(v));
  const int count = static_cast<int>(vertices.size());
  // A mirroring transform turns every face inside out; swapping two corners turns it back.
  const bool mirrored = localToWorld.determinant() < 0.0f;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
    // A triangle with an index outside the caller's own vertices is dropped; the others keep their
    // order.
    if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
    if (mirrored) {
      triangles_.insert(triangles_.end(), {base + a, base + c, base + b});
    } else {
      triangles_.insert(triangles_.end(), {base + a, base + b, base + c});
    }
  }
}

void NavMeshBuildInput::AddTriangleSoup(const std::vector<Vector3>& corners) {
  // Rounded down to whole triangles: 7 corners give 6 indices.
  std::vector<int> indices(corners.size() - corners.size() % 3);
  for (size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<int>(i);
  AddTriangles(Matrix4x4::identity(), corners, indices);
}

int NavMeshBuildInput::AddVertex(Vector3 v) {
  vertices_.insert(vertices_.end(), {v.x, v.y, v.z});
  return vertexCount() - 1;
}

std::uint64_t NavMeshBuildInput::GeometryHash() const {
  NavHash hash;
  hash.Add(vertices_.size());
  hash.AddBytes(vertices_.data(), vertices_.size() * sizeof(float));
  hash.Add(triangles_.size());
  hash.AddBytes(triangles_.data(), triangles_.size() * sizeof(int));
  hash.Add(links_.size());
  // Links are hashed field by field because the struct has padding after the bool, whose bytes may
  // differ between equal links.
  for (const NavLinkInput& link : links_) {
    for (float value :
         {link.start.x, link.start.y, link.start.z, link.end.x, link.end.y, link.end.z}) {
      hash.Add(value);
    }
    hash.Add(link.biDirectional);
    hash.Add(link.area);
  }
  return hash.value();
}

}  // namespace engine
