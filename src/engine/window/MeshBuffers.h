#pragma once
#include <epoxy/gl.h>

#include <map>
#include <memory>

namespace engine {

class Mesh;

// Vertex and index buffers of the meshes drawn so far, uploaded once each.
class MeshBuffers {
 public:
  struct Buffers {
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ibo = 0;
    GLsizei indexCount = 0;
  };

  MeshBuffers() = default;
  ~MeshBuffers();
  MeshBuffers(const MeshBuffers&) = delete;
  MeshBuffers& operator=(const MeshBuffers&) = delete;

  // Binds the mesh's vertex array; positions at 0, normals at 1, texture coordinates at 2.
  const Buffers& Bind(const std::shared_ptr<const Mesh>& mesh);

 private:
  struct Entry {
    std::weak_ptr<const Mesh> mesh;
    Buffers buffers;
  };
  static Buffers Upload(const Mesh& mesh);
  static void Release(Buffers& buffers);

  std::map<const Mesh*, Entry> meshes_;
};

}  // namespace engine
