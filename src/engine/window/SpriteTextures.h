#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/window/GlTexture.h"

namespace engine {

class Sprite;

// GL textures of the sprites drawn so far, made on first use and dropped with their sprite.
// A sprite without pixels draws as a neutral grey-and-white checker and is logged once.
class SpriteTextures {
 public:
  explicit SpriteTextures(bool repeat = false);
  const GlTexture& Get(const std::shared_ptr<Sprite>& sprite);
  const GlTexture& placeholder() const { return *placeholder_; }
  std::size_t size() const { return textures_.size(); }

 private:
  struct Entry {
    std::weak_ptr<Sprite> sprite;
    std::unique_ptr<GlTexture> texture;
  };
  void DropExpired();

  std::map<const Sprite*, Entry> textures_;
  std::unique_ptr<GlTexture> placeholder_;
  std::set<std::string> reported_;
  bool repeat_;
};

}  // namespace engine
