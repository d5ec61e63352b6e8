#pragma once
#include <memory>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/PrimitiveType.h"

namespace engine {

// Triangle geometry in local space: one normal and texture coordinate per vertex, three vertex
// indices per triangle, wound clockwise seen from the front.
class Mesh {
 public:
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector2> uv;
  std::vector<int> triangles;

  // Shared, built once: cube 1 x 1 x 1, sphere of radius 0.5, capsule and cylinder 2 high with
  // radius 0.5 (along y), plane 10 x 10 facing up, quad 1 x 1 facing -z; all centred on 0.
  static std::shared_ptr<const Mesh> Primitive(PrimitiveType type);

 private:
  static Mesh Build(PrimitiveType type);
  static Mesh Cube();
  // A surface of revolution about y through the profile points (radius, height).
  static Mesh Lathe(const std::vector<Vector2>& profile,
                    const std::vector<Vector2>& profileNormals);
  static Mesh Sphere();
  static Mesh Capsule();
  static Mesh Cylinder();
  static Mesh Grid(float size, int cells, Vector3 right, Vector3 up, Vector3 normal);

  void AddQuad(int a, int b, int c, int d);
  void AddVertex(Vector3 position, Vector3 normal, Vector2 texture);
  void Append(const Mesh& other);
};

}  // namespace engine
