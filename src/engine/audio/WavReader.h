#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

// The parts of a RIFF WAVE file a clip needs.
struct WavData {
  int channels = 0;
  int frequency = 0;
  std::vector<std::int16_t> samples;
};

class WavReader {
 public:
  // Throws ContentError naming `source` when the bytes are not a WAV this game can play.
  static WavData Parse(std::span<const std::uint8_t> bytes, const std::string& source);
};

}  // namespace engine
