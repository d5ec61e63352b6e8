#pragma once
#include <epoxy/gl.h>

#include <cstdint>

namespace engine {

// An RGBA texture, 8 bits a channel, linear filtered; clamped at its edges unless it repeats.
// Repeating textures tile across surfaces seen at a slant and far away, so they are mipmapped.
class GlTexture {
 public:
  // Rows from the top, as pictures are stored; no pixels leaves it undefined (a render target).
  GlTexture(int width, int height, const std::uint8_t* rgba, bool repeat = false);
  ~GlTexture();
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;

  void Update(int x, int y, int width, int height, const std::uint8_t* rgba);
  void Bind() const { glBindTexture(GL_TEXTURE_2D, id_); }
  GLuint id() const { return id_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  GLuint id_ = 0;
  int width_;
  int height_;
  bool mipmapped_;
};

}  // namespace engine
