/*
 * Keeps one vertex array and one buffer for a triangle list. The constructor records the attribute
 * layout once, each upload replaces the buffer's whole contents, and a draw binds the array and
 * issues a range of it. All of it needs a current GL context.
 */
#include "engine/window/TriangleStream.h"

#include "engine/window/LeakCheckPause.h"

namespace engine {

TriangleStream::TriangleStream(GLint positionSize, GLsizei stride, std::size_t positionOffset,
                               std::size_t uvOffset, std::size_t colorOffset) {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glEnableVertexAttribArray(0);
  // The attribute remembers the buffer bound at this call, so vbo_ is bound first; the pointer
  // argument carries a byte offset into it.
  glVertexAttribPointer(0, positionSize, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(positionOffset));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(uvOffset));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(colorOffset));
  glBindVertexArray(0);
}

TriangleStream::~TriangleStream() {
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

void TriangleStream::Upload(const void* vertices, std::size_t bytes) {
  // The vertex array does not restore this binding.
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), vertices, GL_STREAM_DRAW);
}

void TriangleStream::DrawRange(std::size_t first, std::size_t count) {
  glBindVertexArray(vao_);
  {
    const LeakCheckPause pause;  // the driver builds its shader variants at a first draw
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
  }
  glBindVertexArray(0);
}

}  // namespace engine
