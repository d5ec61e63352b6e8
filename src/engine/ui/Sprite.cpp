#include "engine/ui/Sprite.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STB_IMAGE_STATIC
#include <stb_image.h>

#include <fstream>

#include "engine/content/ContentError.h"
#include "engine/content/ResourceFolder.h"

namespace engine {

namespace {

// A border file that is there but unreadable is a broken asset, not a plain picture.
Vector4 ReadBorder(const std::filesystem::path& picture) {
  std::filesystem::path file = picture;
  file.replace_extension(".border");
  std::ifstream in(file);
  if (!in) return {};
  Vector4 border;
  if (!(in >> border.x >> border.y >> border.z >> border.w) || border.x < 0 || border.y < 0 ||
      border.z < 0 || border.w < 0) {
    throw ContentError("cannot read sprite border " + file.string());
  }
  return border;
}

const bool kRegistered = [] {
  ResourceFolder::RegisterLoader<Sprite>(".png", &Sprite::FromFile);
  return true;
}();

}  // namespace

std::shared_ptr<Sprite> Sprite::FromFile(const std::filesystem::path& file) {
  int w = 0;
  int h = 0;
  int channels = 0;
  stbi_uc* data = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
  if (!data) throw ContentError("cannot read picture " + file.string());
  auto sprite = std::make_shared<Sprite>();
  sprite->name = file.stem().string();
  sprite->width = w;
  sprite->height = h;
  sprite->pixels.assign(data, data + static_cast<std::size_t>(w) * h * 4);
  stbi_image_free(data);
  sprite->border = ReadBorder(file);
  return sprite;
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& path) {
  (void)kRegistered;
  return ResourceFolder::Load<Sprite>(path);
}

}  // namespace engine
