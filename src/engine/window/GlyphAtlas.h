#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Vector2.h"

namespace engine {

class GlTexture;

// One rasterised glyph at one pixel size. The box is relative to the pen on the baseline, y up.
struct Glyph {
  float advance = 0.0f;
  Vector2 boxMin;
  Vector2 boxMax;
  Vector2 uvMin;
  Vector2 uvMax;
  bool visible = false;  // false for spaces and for glyphs that did not fit the atlas
};

// A TrueType font rasterised on demand into one texture, glyph by glyph and size by size.
class GlyphAtlas {
 public:
  static constexpr int kSize = 2048;
  static std::filesystem::path DefaultFont();

  // Throws WindowError when the font cannot be read.
  explicit GlyphAtlas(const std::filesystem::path& font = DefaultFont());
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  const Glyph& Get(char32_t codePoint, int pixelSize);
  float Kerning(char32_t left, char32_t right, int pixelSize) const;
  float ascent(int pixelSize) const;
  float descent(int pixelSize) const;  // negative: below the baseline
  float lineHeight(int pixelSize) const;

  // Uploads glyphs added since the last call; needs the GL context.
  GlTexture& texture();

 private:
  struct Font;
  Glyph Rasterise(char32_t codePoint, int pixelSize);

  std::unique_ptr<Font> font_;
  std::map<std::pair<char32_t, int>, Glyph> glyphs_;
  std::vector<std::uint8_t> pixels_;
  std::unique_ptr<GlTexture> texture_;
  int shelfX_ = 1;
  int shelfY_ = 1;
  int shelfHeight_ = 0;
  int dirtyMinY_ = kSize;
  int dirtyMaxY_ = 0;
  bool full_ = false;
};

}  // namespace engine
