#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// The pixels of the frame just drawn (before it is presented), rows from the top.
struct Screenshot {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  static Screenshot Capture(int width, int height);
  // x, y from the top-left corner, as image viewers count.
  Color At(int x, int y) const;
  // Throws WindowError when the file cannot be written.
  void WritePng(const std::filesystem::path& file) const;
};

}  // namespace engine
