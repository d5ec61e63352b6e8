#pragma once
#include <epoxy/gl.h>

#include <cstddef>
#include <vector>

namespace engine {

// Triangles uploaded afresh at every draw, from vertices of a position (2 or 3 floats), texture
// coordinates and a colour, read at attributes 0, 1 and 2. Several draws may share one upload, so
// a frame rewrites the buffer once instead of under draws the driver has not finished.
class TriangleStream {
 public:
  template <class Vertex>
  static TriangleStream Of() {
    return TriangleStream(static_cast<GLint>(sizeof(Vertex::position) / sizeof(float)),
                          static_cast<GLsizei>(sizeof(Vertex)), offsetof(Vertex, position),
                          offsetof(Vertex, uv), offsetof(Vertex, color));
  }

  ~TriangleStream();
  TriangleStream(const TriangleStream&) = delete;
  TriangleStream& operator=(const TriangleStream&) = delete;

  // With the program and texture already bound.
  template <class Vertex>
  void Draw(const std::vector<Vertex>& vertices) {
    Upload(vertices);
    DrawRange(0, vertices.size());
  }
  template <class Vertex>
  void Upload(const std::vector<Vertex>& vertices) {
    Upload(vertices.data(), vertices.size() * sizeof(Vertex));
  }
  // `count` vertices of the last upload from `first` on.
  void DrawRange(std::size_t first, std::size_t count);

 private:
  TriangleStream(GLint positionSize, GLsizei stride, std::size_t positionOffset,
                 std::size_t uvOffset, std::size_t colorOffset);
  void Upload(const void* vertices, std::size_t bytes);

  GLuint vao_ = 0;
  GLuint vbo_ = 0;
};

}  // namespace engine
