/*
 * Turns picture files into sprites and registers the loader through which Load finds ".png"
 * resources. FromFile adds the border stored beside the picture to what FromPicture decodes.
 */
#include "engine/ui/Sprite.h"

#include <fstream>
#include <utility>

#include "engine/content/ContentError.h"
#include "engine/content/PictureDecoder.h"
#include "engine/content/ResourceFolder.h"

namespace engine {

namespace {

// A border file that is there but unreadable is a broken asset, not a plain picture.
Vector4 ReadBorder(const std::filesystem::path& picture) {
  // "Coin.png" looks for "Coin.border" in the same folder; when that cannot be opened the sprite
  // gets a default border.
  std::filesystem::path file = picture;
  file.replace_extension(".border");
  std::ifstream in(file);
  if (!in) return {};
  Vector4 border;
  // All four numbers must be present and none negative.
  if (!(in >> border.x >> border.y >> border.z >> border.w) || border.x < 0 || border.y < 0 ||
      border.z < 0 || border.w < 0) {
    throw ContentError("cannot read sprite border " + file.string());
  }
  return border;
}

// Runs during static initialisation, and Load refers to the constant.
const bool kRegistered = [] {
  ResourceFolder::RegisterLoader<Sprite>(".png", &Sprite::FromFile);
  return true;
}();

}  // namespace

std::shared_ptr<Sprite> Sprite::FromPicture(const std::filesystem::path& file) {
  PictureDecoder::Pixels picture = PictureDecoder::DecodeFile(file);
  auto sprite = std::make_shared<Sprite>();
  sprite->name = file.stem().string();
  sprite->width = picture.width;
  sprite->height = picture.height;
  // Moved, so the pixel buffer is not copied.
  sprite->pixels = std::move(picture.rgba);
  return sprite;
}

std::shared_ptr<Sprite> Sprite::FromFile(const std::filesystem::path& file) {
  std::shared_ptr<Sprite> sprite = FromPicture(file);
  sprite->border = ReadBorder(file);
  return sprite;
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& path) {
  (void)kRegistered;
  return ResourceFolder::Load<Sprite>(path);
}

}  // namespace engine
