/*
 * Parses a WAV image in memory into interleaved 16-bit samples. Parse checks the file header,
 * walks the chunks, remembers the format and returns at the first data chunk, so the format must
 * come before it and anything later is ignored. Supported runs before Decode, which relies on it
 * for a sample width of 1, 2 or 4 bytes.
 */
#include "engine/audio/WavReader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "engine/content/ContentError.h"

namespace engine {

namespace {

constexpr int kPcm = 1;
constexpr int kFloat = 3;

struct Format {
  int encoding = 0;
  int channels = 0;
  int frequency = 0;
  int bits = 0;
};

// Least significant byte first: 44 AC 00 00 in hex reads as 44100. The top byte is cast before
// shifting so it cannot land in the sign bit of an int. Callers must make sure four bytes are
// there.
std::uint32_t Read32(std::span<const std::uint8_t> b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
         (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::uint16_t Read16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

bool Tag(std::span<const std::uint8_t> b, std::size_t at, const char* tag) {
  return std::memcmp(b.data() + at, tag, 4) == 0;
}

// Clamping first keeps loud input from wrapping round: 1.5 gives 32767, and -1 gives -32767.
std::int16_t FromFloat(float v) {
  return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
}

std::vector<std::int16_t> Decode(std::span<const std::uint8_t> data, const Format& f) {
  const std::size_t width = static_cast<std::size_t>(f.bits / 8);
  // Leftover bytes too few for a whole sample are dropped.
  const std::size_t count = data.size() / width;
  std::vector<std::int16_t> out(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t at = i * width;
    if (f.bits == 8) {
      // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
      // 32512.
      out[i] = static_cast<std::int16_t>((data[at] - 128) << 8);
    } else if (f.bits == 16) {
      out[i] = static_cast<std::int16_t>(Read16(data, at));
    } else {
      const std::uint32_t raw = Read32(data, at);
      float v = 0.0f;
      std::memcpy(&v, &raw, sizeof v);
      out[i] = FromFloat(v);
    }
  }
  return out;
}

bool Supported(const Format& f) {
  const bool pcm = f.encoding == kPcm && (f.bits == 8 || f.bits == 16);
  const bool flt = f.encoding == kFloat && f.bits == 32;
  return (pcm || flt) && f.channels > 0 && f.frequency > 0;
}

}  // namespace

WavData WavReader::Parse(std::span<const std::uint8_t> bytes, const std::string& source) {
  auto fail = [&](const std::string& why) { return ContentError(source + ": " + why); };
  if (bytes.size() < 12 || !Tag(bytes, 0, "RIFF") || !Tag(bytes, 8, "WAVE")) {
    throw fail("not a WAV file");
  }
  std::optional<Format> format;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::size_t size = Read32(bytes, at + 4);
    const std::size_t body = at + 8;
    // Subtracting from the file size, which the loop condition keeps at or above body, avoids a
    // sum that could overflow.
    if (size > bytes.size() - body) throw fail("chunk runs past the end of the file");
    if (Tag(bytes, at, "fmt ") && size >= 16) {
      format = Format{Read16(bytes, body), Read16(bytes, body + 2),
                      static_cast<int>(Read32(bytes, body + 4)), Read16(bytes, body + 14)};
    } else if (Tag(bytes, at, "data")) {
      if (!format) throw fail("sample data before the format");
      if (!Supported(*format)) throw fail("unsupported sample format");
      return WavData{format->channels, format->frequency,
                     Decode(bytes.subspan(body, size), *format)};
    }
    // A 5-byte chunk at 12 has its body at 20, so the next header is at 26.
    at = body + size + (size & 1);  // chunks are padded to even sizes
  }
  throw fail("no sample data");
}

}  // namespace engine
