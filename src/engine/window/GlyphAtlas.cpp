#include "engine/window/GlyphAtlas.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>

#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/window/GlTexture.h"
#include "engine/window/WindowError.h"

namespace engine {

struct GlyphAtlas::Font {
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
  int ascent = 0;
  int descent = 0;
  int lineGap = 0;

  float Scale(int pixelSize) const {
    return stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(pixelSize));
  }
};

std::filesystem::path GlyphAtlas::DefaultFont() {
  return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

GlyphAtlas::GlyphAtlas(const std::filesystem::path& font)
    : font_(std::make_unique<Font>()), pixels_(static_cast<std::size_t>(kSize) * kSize * 4, 0) {
  std::ifstream in(font, std::ios::binary);
  font_->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (font_->data.empty() || !stbtt_InitFont(&font_->info, font_->data.data(),
                                             stbtt_GetFontOffsetForIndex(font_->data.data(), 0))) {
    throw WindowError("cannot read the font " + font.string());
  }
  stbtt_GetFontVMetrics(&font_->info, &font_->ascent, &font_->descent, &font_->lineGap);
  // White everywhere: glyph coverage lives in alpha, so text takes its colour from vertices.
  for (std::size_t i = 0; i < pixels_.size(); i += 4)
    pixels_[i] = pixels_[i + 1] = pixels_[i + 2] = 255;
}

GlyphAtlas::~GlyphAtlas() = default;

float GlyphAtlas::ascent(int pixelSize) const {
  return static_cast<float>(font_->ascent) * font_->Scale(pixelSize);
}

float GlyphAtlas::descent(int pixelSize) const {
  return static_cast<float>(font_->descent) * font_->Scale(pixelSize);
}

float GlyphAtlas::lineHeight(int pixelSize) const {
  return static_cast<float>(font_->ascent - font_->descent + font_->lineGap) *
         font_->Scale(pixelSize);
}

float GlyphAtlas::Kerning(char32_t left, char32_t right, int pixelSize) const {
  return static_cast<float>(stbtt_GetCodepointKernAdvance(&font_->info, static_cast<int>(left),
                                                          static_cast<int>(right))) *
         font_->Scale(pixelSize);
}

const Glyph& GlyphAtlas::Get(char32_t codePoint, int pixelSize) {
  const auto key = std::make_pair(codePoint, pixelSize);
  if (auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
  return glyphs_.emplace(key, Rasterise(codePoint, pixelSize)).first->second;
}

Glyph GlyphAtlas::Rasterise(char32_t codePoint, int pixelSize) {
  const float scale = font_->Scale(pixelSize);
  const int cp = static_cast<int>(codePoint);
  int advance = 0;
  int bearing = 0;
  stbtt_GetCodepointHMetrics(&font_->info, cp, &advance, &bearing);
  Glyph glyph;
  glyph.advance = static_cast<float>(advance) * scale;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetCodepointBitmapBox(&font_->info, cp, scale, scale, &x0, &y0, &x1, &y1);
  const int w = x1 - x0;
  const int h = y1 - y0;
  if (w <= 0 || h <= 0) return glyph;
  if (shelfX_ + w + 1 > kSize) {
    shelfX_ = 1;
    shelfY_ += shelfHeight_ + 1;
    shelfHeight_ = 0;
  }
  if (shelfY_ + h + 1 > kSize) {
    if (!full_) Log::Warning("glyph atlas full: further glyphs are not drawn");
    full_ = true;
    return glyph;
  }
  std::vector<unsigned char> coverage(static_cast<std::size_t>(w) * h);
  stbtt_MakeCodepointBitmap(&font_->info, coverage.data(), w, h, w, scale, scale, cp);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const std::size_t at = (static_cast<std::size_t>(shelfY_ + y) * kSize + shelfX_ + x) * 4;
      pixels_[at + 3] = coverage[static_cast<std::size_t>(y) * w + x];
    }
  }
  const float size = static_cast<float>(kSize);
  glyph.visible = true;
  glyph.boxMin = {static_cast<float>(x0), static_cast<float>(-y1)};
  glyph.boxMax = {static_cast<float>(x1), static_cast<float>(-y0)};
  // Rows run from the top of the atlas, so the glyph's top edge is its smaller v.
  glyph.uvMin = {static_cast<float>(shelfX_) / size, static_cast<float>(shelfY_ + h) / size};
  glyph.uvMax = {static_cast<float>(shelfX_ + w) / size, static_cast<float>(shelfY_) / size};
  dirtyMinY_ = std::min(dirtyMinY_, shelfY_);
  dirtyMaxY_ = std::max(dirtyMaxY_, shelfY_ + h);
  shelfX_ += w + 1;
  shelfHeight_ = std::max(shelfHeight_, h);
  return glyph;
}

GlTexture& GlyphAtlas::texture() {
  if (!texture_) {
    texture_ = std::make_unique<GlTexture>(kSize, kSize, pixels_.data());
    dirtyMinY_ = kSize;
    dirtyMaxY_ = 0;
  } else if (dirtyMinY_ < dirtyMaxY_) {
    texture_->Update(0, dirtyMinY_, kSize, dirtyMaxY_ - dirtyMinY_,
                     pixels_.data() + static_cast<std::size_t>(dirtyMinY_) * kSize * 4);
    dirtyMinY_ = kSize;
    dirtyMaxY_ = 0;
  }
  return *texture_;
}

}  // namespace engine
