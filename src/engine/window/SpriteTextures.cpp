/*
 * Uploads a sprite's pixels to a GL texture when the sprite is first asked for and returns that
 * same texture while the sprite lives. The map is keyed by address, so each entry also holds a
 * weak pointer that tells a living sprite from a new one at a reused address.
 */
#include "engine/window/SpriteTextures.h"

#include <cstdint>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Sprite.h"

namespace engine {

namespace {

std::vector<std::uint8_t> Checker(int size, int cell) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * size * 4);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // With cells of 4 pixels, x = 5 and y = 0 give 1 + 0, which is odd, so the pixel is 200.
      const std::uint8_t v = ((x / cell + y / cell) % 2) ? 200 : 128;
      std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * size + x) * 4];
      p[0] = p[1] = p[2] = v;
      p[3] = 255;
    }
  }
  return pixels;
}

}  // namespace

SpriteTextures::SpriteTextures(bool repeat) : repeat_(repeat) {
  const std::vector<std::uint8_t> checker = Checker(16, 4);
  placeholder_ = std::make_unique<GlTexture>(16, 16, checker.data(), repeat);
}

const GlTexture& SpriteTextures::Get(const std::shared_ptr<Sprite>& sprite) {
  if (auto found = textures_.find(sprite.get());
      found != textures_.end() && !found->second.sprite.expired()) {
    return *found->second.texture;
  }
  const std::size_t needed = static_cast<std::size_t>(sprite->width) * sprite->height * 4;
  // Four bytes per pixel are read on upload: a 2 by 3 sprite needs 24.
  if (sprite->width <= 0 || sprite->height <= 0 || sprite->pixels.size() < needed) {
    if (reported_.insert(sprite->name).second) {
      Log::Warning("sprite \"" + sprite->name + "\" has no picture; drawing a placeholder");
    }
    return *placeholder_;
  }
  // Dead entries go only when a texture is about to be made.
  DropExpired();
  Entry entry{sprite, std::make_unique<GlTexture>(sprite->width, sprite->height,
                                                  sprite->pixels.data(), repeat_)};
  return *(textures_[sprite.get()] = std::move(entry)).texture;
}

void SpriteTextures::DropExpired() {
  std::erase_if(textures_, [](const auto& item) { return item.second.sprite.expired(); });
}

}  // namespace engine
