#pragma once
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

#include <cstdint>
#include <string>
#include <vector>

// Pictures encoded here, so no fixture file comes from outside: the left half red, the right
// half blue, in the format a test asks for.
namespace picture_fixtures {

enum class Encoding { Png, Jpeg };

inline std::vector<std::uint8_t> TwoHalves(int width, int height) {
  std::vector<std::uint8_t> rgb;
  rgb.reserve(static_cast<std::size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool left = x < width / 2;
      rgb.insert(rgb.end(), {std::uint8_t(left ? 220 : 20), 30, std::uint8_t(left ? 30 : 210)});
    }
  }
  return rgb;
}

inline std::string Encoded(Encoding encoding, int width = 64, int height = 48) {
  std::string out;
  const auto append = [](void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
  };
  const std::vector<std::uint8_t> rgb = TwoHalves(width, height);
  if (encoding == Encoding::Png) {
    stbi_write_png_to_func(append, &out, width, height, 3, rgb.data(), width * 3);
  } else {
    stbi_write_jpg_to_func(append, &out, width, height, 3, rgb.data(), 90);
  }
  return out;
}

}  // namespace picture_fixtures
