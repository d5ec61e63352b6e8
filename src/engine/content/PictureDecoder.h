#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace engine {

// The one reader of pictures, for the shipped sprites and for pictures that come from outside
// the game (downloads named by a remote list) alike. The format is told by the bytes, not the
// name: a download is stored under whatever name the list gives it. Only PNG is read: the JPEG
// decoder on this platform overruns its buffer on crafted files, so a JPEG is refused like
// anything else that is not a PNG.
class PictureDecoder {
 public:
  // Wider or taller than this is a corrupt or hostile file, not a picture for a phone screen.
  static constexpr int kMaxSide = 4096;

  // RGBA, 8 bits a channel, rows from the top.
  struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
  };

  // Throws ContentError naming `name` when the bytes are not a picture of a format we read.
  static Pixels Decode(std::span<const std::uint8_t> bytes, const std::string& name);
  // Errors name the file.
  static Pixels DecodeFile(const std::filesystem::path& file);
};

}  // namespace engine
