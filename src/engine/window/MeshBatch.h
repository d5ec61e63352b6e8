#pragma once
#include <epoxy/gl.h>

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"

namespace engine {

class Mesh;

// Many small meshes drawn as one: each is put into world space on the processor, with its colour
// on every vertex, and the lot goes to the driver in a single draw. The software renderer spends
// far longer setting up a draw than drawing a figure's forearm, so the parts of figures and guns
// cost one draw instead of hundreds. Positions at 0, normals at 1, texture coordinates at 2, the
// colour at 3; the program draws it with an identity model.
class MeshBatch {
 public:
  MeshBatch();
  ~MeshBatch();
  MeshBatch(const MeshBatch&) = delete;
  MeshBatch& operator=(const MeshBatch&) = delete;

  // Meshes with more vertices than this are drawn on their own.
  static constexpr std::size_t kMaxVertices = 1024;

  void Clear();
  void Add(const Mesh& mesh, const Matrix4x4& model, Color color);
  bool empty() const { return indices_.empty(); }
  // With the program bound and its model set to the identity.
  void Draw();

 private:
  struct Vertex {
    float position[3];
    float normal[3];
    float uv[2];
    float color[4];
  };

  GLuint vao_ = 0;
  GLuint vbo_ = 0;
  GLuint ibo_ = 0;
  std::vector<Vertex> vertices_;
  std::vector<unsigned> indices_;
};

}  // namespace engine
