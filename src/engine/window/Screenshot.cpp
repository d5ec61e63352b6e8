/*
 * Reads the window's back buffer into memory and offers single pixels or a PNG file from it.
 * Capture needs a current context with the window's framebuffer bound, before the buffers are
 * swapped.
 */
#include "engine/window/Screenshot.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <cstring>

#include "engine/window/WindowError.h"

namespace engine {

Screenshot Screenshot::Capture(int width, int height) {
  Screenshot shot;
  shot.width = width;
  shot.height = height;
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> bottomUp(row * height);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  shot.rgba.resize(bottomUp.size());
  for (int y = 0; y < height; ++y) {
    // OpenGL returns the bottom row first, so with height 3 row 0 is copied from row 2.
    std::memcpy(&shot.rgba[row * y], &bottomUp[row * (height - 1 - y)], row);
  }
  return shot;
}

Color Screenshot::At(int x, int y) const {
  // Nothing checks the range: x must be within 0..width-1 and y within 0..height-1.
  const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Screenshot::WritePng(const std::filesystem::path& file) const {
  if (!stbi_write_png(file.string().c_str(), width, height, 4, rgba.data(), width * 4)) {
    throw WindowError("cannot write the screenshot " + file.string());
  }
}

}  // namespace engine
