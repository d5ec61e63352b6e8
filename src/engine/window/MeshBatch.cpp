/*
 * Gathers the triangles of many meshes in two lists, already in world space, and sends them to GL
 * as one indexed draw. A round is Clear, an Add for each mesh, then Draw. Draw leaves the lists
 * filled, so without Clear the next round would repeat the old parts. The constructor, Draw and
 * the destructor need the GL context; Clear and Add touch main memory alone.
 */
#include "engine/window/MeshBatch.h"

#include <cstddef>

#include "engine/render/Mesh.h"
#include "engine/window/LeakCheckPause.h"

namespace engine {

MeshBatch::MeshBatch() {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // The vertex array remembers this binding, so Draw need not bind the index buffer again.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  const GLsizei stride = sizeof(Vertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, color)));
  glBindVertexArray(0);
}

MeshBatch::~MeshBatch() {
  glDeleteBuffers(1, &ibo_);
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

// The vectors keep their capacity, so later rounds of like size need no new memory.
void MeshBatch::Clear() {
  vertices_.clear();
  indices_.clear();
}

void MeshBatch::Add(const Mesh& mesh, const Matrix4x4& model, Color color) {
  // Normals go through the inverse transpose, so a squashed sphere still shades round.
  const Matrix4x4 normalMatrix = model.inverse().transpose();
  // Mesh indices count from 0, so they are shifted past what is already here: after 100 vertices,
  // index 2 becomes 102.
  const auto first = static_cast<unsigned>(vertices_.size());
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    const Vector3 p = model.MultiplyPoint3x4(mesh.vertices[i]);
    const Vector3 n =
        normalMatrix.MultiplyVector(i < mesh.normals.size() ? mesh.normals[i] : Vector3::up())
            .normalized();
    const Vector2 t = i < mesh.uv.size() ? mesh.uv[i] : Vector2::zero();
    vertices_.push_back(
        {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {t.x, t.y}, {color.r, color.g, color.b, color.a}});
  }
  // In world space a mirrored part's triangles would wind the other way; the culling of the
  // shadow pass keeps the side that faces out, so they are turned back.
  const bool mirrored = model.determinant() < 0.0f;
  // One or two left-over indices are ignored. A mirrored (a, b, c) is stored as (a, c, b).
  for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
    const auto a = first + static_cast<unsigned>(mesh.triangles[i]);
    const auto b = first + static_cast<unsigned>(mesh.triangles[i + 1]);
    const auto c = first + static_cast<unsigned>(mesh.triangles[i + 2]);
    indices_.insert(indices_.end(), {a, mirrored ? c : b, mirrored ? b : c});
  }
}

void MeshBatch::Draw() {
  if (indices_.empty()) return;
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Fresh storage for each draw lets the driver finish an earlier one from the old data.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
               vertices_.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(unsigned)),
               indices_.data(), GL_STREAM_DRAW);
  {
    const LeakCheckPause pause;  // the driver builds its shader variants at a first draw
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_INT, nullptr);
  }
  glBindVertexArray(0);
}

}  // namespace engine
