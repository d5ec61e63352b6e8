#pragma once
#include <epoxy/gl.h>

#include <cstdint>

namespace engine {

// An RGBA texture, 8 bits a channel, linear filtered; clamped at its edges unless it repeats.
// Repeating textures tile across surfaces seen at a slant and far away, so they are mipmapped.
// A coverage texture holds one byte a pixel and reads as white with that byte as its alpha, a
// quarter of the memory and upload of the same mask in RGBA (glyphs).
class GlTexture {
 public:
  // Rows from the top, as pictures are stored; no pixels leaves it undefined (a render target).
  GlTexture(int width, int height, const std::uint8_t* rgba, bool repeat = false);
  static GlTexture Coverage(int width, int height, const std::uint8_t* coverage);
  ~GlTexture();
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;
  GlTexture(GlTexture&& other) noexcept;
  GlTexture& operator=(GlTexture&&) = delete;

  // Pixels in the texture's own layout: RGBA, or one coverage byte each.
  void Update(int x, int y, int width, int height, const std::uint8_t* pixels);
  void Bind() const { glBindTexture(GL_TEXTURE_2D, id_); }
  GLuint id() const { return id_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  GLuint id_ = 0;
  int width_;
  int height_;
  bool mipmapped_;
  GLenum format_ = GL_RGBA;
};

}  // namespace engine
