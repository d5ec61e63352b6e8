#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector4.h"

namespace engine {

// A picture from the resource folder ("UI/Icons/Coin" loads UI/Icons/Coin.png). The decoded
// pixels are kept for the renderer: RGBA, 8 bits a channel, rows from the top. A picture drawn
// nine-sliced has its border beside it: "Coin.border" holds "left bottom right top" in pixels.
class Sprite {
 public:
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
  float pixelsPerUnit = 100.0f;
  // Pixels kept unstretched at each edge when sliced: x left, y bottom, z right, w top.
  Vector4 border;

  // Throws ContentError when the file is not a readable picture.
  static std::shared_ptr<Sprite> FromFile(const std::filesystem::path& file);
  // The picture alone, whatever lies beside it: a downloaded file's neighbours are not its own.
  static std::shared_ptr<Sprite> FromPicture(const std::filesystem::path& file);
  static std::shared_ptr<Sprite> Load(const std::string& path);

  Vector2 size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
  bool hasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
};

}  // namespace engine
