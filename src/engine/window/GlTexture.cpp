/*
 * Owns one GL texture, uploaded as RGBA or as single-channel coverage and changed in part through
 * Update. A move hands over the id, and a repeating texture also carries mipmaps.
 */
#include "engine/window/GlTexture.h"

namespace engine {

GlTexture::GlTexture(int width, int height, const std::uint8_t* rgba, bool repeat)
    : width_(width), height_(height), mipmapped_(repeat) {
  glGenTextures(1, &id_);
  glBindTexture(GL_TEXTURE_2D, id_);
  // Rows are tightly packed. With GL's default alignment of 4, a coverage row 5 pixels wide would
  // be read as 8 bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  mipmapped_ ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  if (mipmapped_) glGenerateMipmap(GL_TEXTURE_2D);
  const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

GlTexture GlTexture::Coverage(int width, int height, const std::uint8_t* coverage) {
  GlTexture texture(width, height, nullptr);
  texture.format_ = GL_RED;
  // Replaces the RGBA storage the constructor allocated; its filters, wrapping and unpack
  // alignment still apply.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, coverage);
  // Shaders sample white with the coverage as alpha, so the same colour multiplication serves text
  // and pictures.
  const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
  glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
  return texture;
}

GlTexture::GlTexture(GlTexture&& other) noexcept
    : id_(other.id_),
      width_(other.width_),
      height_(other.height_),
      mipmapped_(other.mipmapped_),
      format_(other.format_) {
  // glDeleteTextures ignores 0, so the moved-from object deletes nothing.
  other.id_ = 0;
}

GlTexture::~GlTexture() { glDeleteTextures(1, &id_); }

void GlTexture::Update(int x, int y, int width, int height, const std::uint8_t* pixels) {
  Bind();
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, format_, GL_UNSIGNED_BYTE, pixels);
  // The smaller levels still hold the old pixels until rebuilt.
  if (mipmapped_) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace engine
