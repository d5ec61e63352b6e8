#pragma once
#include <epoxy/gl.h>

#include <cstdint>

namespace engine {

// An RGBA texture, 8 bits a channel, linear filtered; clamped at its edges unless it repeats
// (mesh textures scroll by their material's offset).
class GlTexture {
 public:
  // Rows from the top, as pictures are stored.
  GlTexture(int width, int height, const std::uint8_t* rgba, bool repeat = false);
  ~GlTexture();
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;

  void Update(int x, int y, int width, int height, const std::uint8_t* rgba);
  void Bind() const { glBindTexture(GL_TEXTURE_2D, id_); }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  GLuint id_ = 0;
  int width_;
  int height_;
};

}  // namespace engine
