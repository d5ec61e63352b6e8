#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/ui/Sprite.h"

namespace services {

// Pictures that come from outside the game (downloads named by a remote list). The format is
// told by the bytes, not the name: a download is stored under whatever name the list gives it.
// Only PNG is read: the JPEG decoder on this platform overruns its buffer on crafted files, so a
// JPEG is refused like anything else that is not a PNG.
class PictureDecoder {
 public:
  // Wider or taller than this is a corrupt or hostile file, not a picture for a phone screen.
  static constexpr int kMaxSide = 4096;

  // Throws engine::ContentError when the bytes are not a picture of a format we read.
  static std::shared_ptr<engine::Sprite> Decode(std::span<const std::uint8_t> bytes,
                                                const std::string& name);
  // The file's name without its extension becomes the picture's name.
  static std::shared_ptr<engine::Sprite> DecodeFile(const std::filesystem::path& file);
};

}  // namespace services
