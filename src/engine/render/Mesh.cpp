/*
 * Builds the primitive meshes in code and shares one read-only copy of each. Flat shapes come from
 * Grid, and round ones from Lathe, which turns a profile about the y axis; Append joins parts such
 * as cube faces and cylinder caps. Positions, normals and texture coordinates are parallel lists,
 * and triangles index into them. Front faces wind clockwise in a left-handed frame, so the
 * builders depend on the order in which vertices are added.
 */
#include "engine/render/Mesh.h"

#include <array>

#include "engine/core/Mathf.h"

namespace engine {

namespace {

constexpr int kSegments = 24;
// Must be even, because Capsule takes ring kRings / 2 as the equator, at angle 0.
constexpr int kRings = 12;

}  // namespace

std::shared_ptr<const Mesh> Mesh::Primitive(PrimitiveType type) {
  // Built together on the first call and kept for the program's life. The enum's values serve as
  // indices, so they must run from 0 to 5 without gaps.
  static const std::array<std::shared_ptr<const Mesh>, 6> meshes = [] {
    std::array<std::shared_ptr<const Mesh>, 6> built;
    for (int i = 0; i < 6; ++i)
      built[i] = std::make_shared<const Mesh>(Build(static_cast<PrimitiveType>(i)));
    return built;
  }();
  return meshes[static_cast<int>(type)];
}

Mesh Mesh::Build(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Sphere:
      return Sphere();
    case PrimitiveType::Capsule:
      return Capsule();
    case PrimitiveType::Cylinder:
      return Cylinder();
    case PrimitiveType::Cube:
      return Cube();
    case PrimitiveType::Plane:
      // A floor 10 units wide, with 11 x 11 = 121 vertices and 100 quads, facing up.
      return Grid(10.0f, 10, Vector3::right(), Vector3::forward(), Vector3::up());
    case PrimitiveType::Quad:
      return Grid(1.0f, 1, Vector3::right(), Vector3::up(), Vector3::back());
  }
  return {};
}

void Mesh::AddVertex(Vector3 position, Vector3 normal, Vector2 texture) {
  vertices.push_back(position);
  normals.push_back(normal);
  uv.push_back(texture);
}

// a b c d go round the quad clockwise seen from the front.
void Mesh::AddQuad(int a, int b, int c, int d) {
  // Both triangles share the diagonal from a to c and keep the quad's winding.
  triangles.insert(triangles.end(), {a, b, c, a, c, d});
}

void Mesh::Append(const Mesh& other) {
  // Taken before the vertices are added, since it is where they will start: after one cube face it
  // is 4, so the next face's index 0 becomes 4.
  const int base = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  normals.insert(normals.end(), other.normals.begin(), other.normals.end());
  uv.insert(uv.end(), other.uv.begin(), other.uv.end());
  for (int index : other.triangles) triangles.push_back(base + index);
}

// A square of `size` split into cells; `right` x `up` points away from `normal` for clockwise
// winding in a left-handed frame.
Mesh Mesh::Grid(float size, int cells, Vector3 right, Vector3 up, Vector3 normal) {
  Mesh m;
  for (int j = 0; j <= cells; ++j) {
    for (int i = 0; i <= cells; ++i) {
      const float u = static_cast<float>(i) / cells;
      const float v = static_cast<float>(j) / cells;
      // Subtracting 0.5 centres the square on the origin, while u and v still run 0..1 over the
      // whole of it.
      m.AddVertex(right * ((u - 0.5f) * size) + up * ((v - 0.5f) * size), normal, {u, v});
    }
  }
  const int row = cells + 1;
  for (int j = 0; j < cells; ++j) {
    for (int i = 0; i < cells; ++i) {
      const int at = j * row + i;
      // With one cell this is 0, 2, 3, 1: bottom left, top left, top right, bottom right.
      m.AddQuad(at, at + row, at + row + 1, at + 1);
    }
  }
  return m;
}

// Each face has its own four vertices, 24 in all, because a shared corner could hold only one
// normal and the edges would shade as if rounded.
Mesh Mesh::Cube() {
  Mesh m;
  const std::array<Vector3, 6> faces{Vector3::back(),  Vector3::forward(), Vector3::left(),
                                     Vector3::right(), Vector3::up(),      Vector3::down()};
  for (const Vector3 normal : faces) {
    // Any axis not along the normal gives the face's up; right completes a left-handed frame.
    const Vector3 up = Mathf::Abs(normal.y) > 0.5f ? Vector3::forward() : Vector3::up();
    // For the back face, (0, 0, -1) x (0, 1, 0) gives (1, 0, 0), the same right that Quad uses.
    const Vector3 right = Vector3::Cross(normal, up);
    Mesh face = Grid(1.0f, 1, right, up, normal);
    // Grid centres the face on the origin, so it is pushed out half a unit to form a unit cube.
    for (Vector3& v : face.vertices) v = v + normal * 0.5f;
    m.Append(face);
  }
  return m;
}

// In a profile point, x is the distance from the y axis and y the height. The profile needs at
// least two points, one normal for each, and must run bottom to top, or the quads would face
// inward.
Mesh Mesh::Lathe(const std::vector<Vector2>& profile, const std::vector<Vector2>& profileNormals) {
  Mesh m;
  const int count = static_cast<int>(profile.size());
  for (int p = 0; p < count; ++p) {
    // The last column repeats the first one's position, because the seam needs u = 1 as well as u
    // = 0. A row is therefore 25 vertices for 24 segments.
    for (int s = 0; s <= kSegments; ++s) {
      const float angle = 2.0f * Mathf::PI * s / kSegments;
      const float c = Mathf::Cos(angle);
      const float sn = Mathf::Sin(angle);
      const Vector2 at = profile[p];
      const Vector2 n = profileNormals[p];
      m.AddVertex({at.x * c, at.y, at.x * sn}, Vector3{n.x * c, n.y, n.x * sn}.normalized(),
                  {static_cast<float>(s) / kSegments, static_cast<float>(p) / (count - 1)});
    }
  }
  const int row = kSegments + 1;
  for (int p = 0; p + 1 < count; ++p) {
    for (int s = 0; s < kSegments; ++s) {
      const int at = p * row + s;
      m.AddQuad(at, at + row, at + row + 1, at + 1);
    }
  }
  return m;
}

Mesh Mesh::Sphere() {
  std::vector<Vector2> profile;
  std::vector<Vector2> normals;
  for (int r = 0; r <= kRings; ++r) {
    // Runs from -90 to 90 degrees, south pole to north. At the poles the whole ring shrinks to one
    // point.
    const float angle = Mathf::PI * (static_cast<float>(r) / kRings - 0.5f);
    const Vector2 n{Mathf::Cos(angle), Mathf::Sin(angle)};
    profile.push_back(n * 0.5f);
    normals.push_back(n);
  }
  return Lathe(profile, normals);
}

Mesh Mesh::Capsule() {
  std::vector<Vector2> profile;
  std::vector<Vector2> normals;
  for (int r = 0; r <= kRings; ++r) {
    const float angle = Mathf::PI * (static_cast<float>(r) / kRings - 0.5f);
    const Vector2 n{Mathf::Cos(angle), Mathf::Sin(angle)};
    // The lower half-sphere is centred at y = -0.5 and the upper at 0.5, so the capsule spans -1
    // to 1. The equator itself counts as upper.
    const float centre = r < kRings / 2 ? -0.5f : 0.5f;
    // The equator ring appears on both caps so the straight side joins them.
    if (r == kRings / 2) {
      // The lower equator goes in first to keep the profile rising: (0.5, -0.5), then (0.5, 0.5).
      profile.push_back({0.5f, -0.5f});
      normals.push_back(n);
    }
    profile.push_back(Vector2{n.x * 0.5f, n.y * 0.5f + centre});
    normals.push_back(n);
  }
  return Lathe(profile, normals);
}

Mesh Mesh::Cylinder() {
  // The side is open at both ends. The caps below bring their own rim vertices, whose normals
  // point up or down instead of outward.
  Mesh m = Lathe({{0.5f, -1.0f}, {0.5f, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 0.0f}});
  for (const float y : {-1.0f, 1.0f}) {
    Mesh cap;
    const Vector3 normal{0.0f, y, 0.0f};
    // y is -1 or 1, so the same vector is both the cap's centre and its unit normal. This is
    // vertex 0, and the rim follows as 1 to 25.
    cap.AddVertex(normal, normal, {0.5f, 0.5f});
    for (int s = 0; s <= kSegments; ++s) {
      const float angle = 2.0f * Mathf::PI * s / kSegments;
      const Vector2 at{Mathf::Cos(angle) * 0.5f, Mathf::Sin(angle) * 0.5f};
      cap.AddVertex({at.x, y, at.y}, normal, {at.x + 0.5f, at.y + 0.5f});
    }
    for (int s = 1; s <= kSegments; ++s) {
      // Going round by rising angle looks counterclockwise from above, so the top cap takes its
      // rim points in reverse.
      if (y > 0) {
        cap.triangles.insert(cap.triangles.end(), {0, s + 1, s});
      } else {
        cap.triangles.insert(cap.triangles.end(), {0, s, s + 1});
      }
    }
    m.Append(cap);
  }
  return m;
}

}  // namespace engine
