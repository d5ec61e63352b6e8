#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/window/GlyphRasteriser.h"
#include "engine/window/ShapedLine.h"

struct hb_font_t;

namespace engine {

class GlTexture;

// One rasterised glyph at one pixel size. The box is relative to the pen on the baseline, y up.
struct Glyph {
  Vector2 boxMin;
  Vector2 boxMax;
  Vector2 uvMin;
  Vector2 uvMax;
  bool visible = false;  // false for spaces and for glyphs that did not fit the atlas
};

// The fonts text is drawn in, tried in order for each character, and their glyphs rasterised
// on demand into one texture, glyph by glyph and size by size.
class GlyphAtlas {
 public:
  static constexpr int kSize = 2048;
  // Latin, Cyrillic, Greek, Vietnamese and Arabic first, then Chinese, Japanese and Korean,
  // then Thai.
  static std::vector<std::filesystem::path> DefaultFonts();

  // Throws WindowError when the first font cannot be read; a later one that cannot is left out
  // with a warning, so text still draws in what remains. Fonts are read once per run and shared
  // by every atlas that names them.
  explicit GlyphAtlas(const std::vector<std::filesystem::path>& fonts = DefaultFonts());
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  int fontCount() const { return static_cast<int>(fonts_.size()); }
  bool HasGlyph(int font, char32_t codePoint) const;
  // The first font with a glyph for the character; 0 when none has one.
  int FontFor(char32_t codePoint) const;
  // The shaper's view of a font, scaled so positions come out in 1/64 pixels.
  hb_font_t* Shaper(int font, int pixelSize);

  // A glyph not yet in the atlas is rasterised on the spot.
  const Glyph& Get(int font, std::uint32_t glyphIndex, int pixelSize);
  // Notes a glyph the frame will draw; RasteriseWanted then rasterises every noted glyph that
  // is not in the atlas in one batch, spread over threads, before the frame asks for them.
  void Want(int font, std::uint32_t glyphIndex, int pixelSize);
  void RasteriseWanted();
  // Line metrics come from the first font, so lines keep one height whatever they hold.
  float ascent(int pixelSize) const;
  float descent(int pixelSize) const;  // negative: below the baseline
  float lineHeight(int pixelSize) const;

  // Before a frame's text: when the atlas ran out of room, every glyph is dropped and the
  // atlas starts over, so what shows now gets the whole texture again.
  void StartFrame();
  // Uploads glyphs added since the last call; needs the GL context.
  GlTexture& texture();

  // Text already shaped, by a key of its text, colours, size and width; null when not kept.
  // What they give stays valid until the next KeepShaped.
  const std::vector<ShapedLine>* FindShaped(const std::string& key) const;
  const std::vector<ShapedLine>& KeepShaped(std::string key, std::vector<ShapedLine> lines);

 private:
  struct Font;
  static const std::vector<Font*>& LoadFonts(const std::vector<std::filesystem::path>& paths);
  static std::uint64_t Key(int font, std::uint32_t glyphIndex, int pixelSize);
  GlyphRequest Request(int font, std::uint32_t glyphIndex, int pixelSize) const;
  // Copies the bitmap into free room; an invisible glyph when it has no pixels or no room.
  Glyph Store(const GlyphBitmap& bitmap);
  bool Place(int w, int h);

  std::vector<Font*> fonts_;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  std::vector<GlyphRequest> wanted_;
  std::vector<std::uint64_t> wantedKeys_;  // beside wanted_, one each
  std::unordered_set<std::uint64_t> wantedSet_;
  std::unordered_map<std::string, std::vector<ShapedLine>> shaped_;
  std::vector<std::uint8_t> pixels_;  // one coverage byte a texel
  std::unique_ptr<GlTexture> texture_;
  int shelfX_ = 1;
  int shelfY_ = 1;
  int shelfHeight_ = 0;
  // The rectangle of glyphs not yet uploaded.
  int dirtyMinX_ = kSize;
  int dirtyMinY_ = kSize;
  int dirtyMaxX_ = 0;
  int dirtyMaxY_ = 0;
  bool full_ = false;
};

}  // namespace engine
