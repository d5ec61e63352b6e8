/*
 * Uploads a mesh the first time it is bound and afterwards reuses its buffers, found by the mesh's
 * address. The mesh is held weakly, so the cache does not keep it alive. Changes made to a mesh
 * after its upload do not reach GL. Binding and destruction both need the GL context.
 */
#include "engine/window/MeshBuffers.h"

#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

MeshBuffers::~MeshBuffers() {
  for (auto& [key, entry] : meshes_) Release(entry.buffers);
}

void MeshBuffers::Release(Buffers& buffers) {
  glDeleteBuffers(1, &buffers.vbo);
  glDeleteBuffers(1, &buffers.ibo);
  glDeleteVertexArrays(1, &buffers.vao);
}

const MeshBuffers::Buffers& MeshBuffers::Bind(const std::shared_ptr<const Mesh>& mesh) {
  auto found = meshes_.find(mesh.get());
  // A new mesh can sit at the address of one that is gone. The expired pointer tells them apart,
  // and the old buffers are freed instead of being drawn for the wrong mesh.
  if (found != meshes_.end() && found->second.mesh.expired()) {
    Release(found->second.buffers);
    meshes_.erase(found);
    found = meshes_.end();
  }
  if (found == meshes_.end()) {
    found = meshes_.emplace(mesh.get(), Entry{mesh, Upload(*mesh)}).first;
  }
  glBindVertexArray(found->second.buffers.vao);
  return found->second.buffers;
}

MeshBuffers::Buffers MeshBuffers::Upload(const Mesh& mesh) {
  std::vector<float> interleaved;
  interleaved.reserve(mesh.vertices.size() * 8);
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    const Vector3 p = mesh.vertices[i];
    const Vector3 n = i < mesh.normals.size() ? mesh.normals[i] : Vector3::up();
    const Vector2 t = i < mesh.uv.size() ? mesh.uv[i] : Vector2::zero();
    // Eight floats a vertex make a stride of 32 bytes, with normals at byte 12 and texture
    // coordinates at 24. Missing normals point up.
    interleaved.insert(interleaved.end(), {p.x, p.y, p.z, n.x, n.y, n.z, t.x, t.y});
  }
  Buffers b;
  glGenVertexArrays(1, &b.vao);
  glGenBuffers(1, &b.vbo);
  glGenBuffers(1, &b.ibo);
  glBindVertexArray(b.vao);
  glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)),
               interleaved.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(mesh.triangles.size() * sizeof(int)), mesh.triangles.data(),
               GL_STATIC_DRAW);
  const GLsizei stride = 8 * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(6 * sizeof(float)));
  // Unbound so that later buffer bindings do not alter this vertex array.
  glBindVertexArray(0);
  // Counts indices, not triangles: 12 triangles give 36.
  b.indexCount = static_cast<GLsizei>(mesh.triangles.size());
  return b;
}

}  // namespace engine
