#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// One glyph to rasterise: the font file's bytes in memory, the glyph and its pixel size.
struct GlyphRequest {
  const unsigned char* fontData = nullptr;
  std::size_t fontBytes = 0;
  std::uint32_t index = 0;
  int pixelSize = 0;
};

// A glyph's coverage before it has a place in an atlas; empty for spaces and failures.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;                        // from the pen to the bitmap's left edge
  int top = 0;                         // from the baseline up to the bitmap's top row
  std::vector<std::uint8_t> coverage;  // rows from the top, one byte a pixel
};

// Turns glyph outlines into coverage. A frame that meets many new glyphs at once (a panel opened
// in Chinese) has them rasterised on a few worker threads beside the caller; each thread keeps
// its own rasteriser and faces, since a face serves one thread at a time.
class GlyphRasteriser {
 public:
  // One bitmap per request, in order.
  static std::vector<GlyphBitmap> Rasterise(const std::vector<GlyphRequest>& requests);
};

}  // namespace engine
