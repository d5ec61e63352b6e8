#include "engine/window/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/window/GlTexture.h"
#include "engine/window/WindowError.h"

namespace engine {

struct GlyphAtlas::Library {
  FT_Library handle = nullptr;
  Library() {
    if (FT_Init_FreeType(&handle) != 0) throw WindowError("cannot start the font rasteriser");
  }
  ~Library() { FT_Done_FreeType(handle); }
};

struct GlyphAtlas::Font {
  FT_Face face = nullptr;
  hb_face_t* shapingFace = nullptr;
  std::unordered_map<int, hb_font_t*> shapers;  // by pixel size
  int sizeSet = 0;

  ~Font() {
    for (auto& [size, shaper] : shapers) hb_font_destroy(shaper);
    if (shapingFace) hb_face_destroy(shapingFace);
    if (face) FT_Done_Face(face);
  }

  float Scale(int pixelSize) const {
    return static_cast<float>(pixelSize) / static_cast<float>(face->units_per_EM);
  }
};

std::vector<std::filesystem::path> GlyphAtlas::DefaultFonts() {
  return {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
          "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
          "/usr/share/fonts/truetype/tlwg/Loma.ttf"};
}

GlyphAtlas::GlyphAtlas(const std::vector<std::filesystem::path>& fonts)
    : library_(std::make_unique<Library>()),
      pixels_(static_cast<std::size_t>(kSize) * kSize * 4, 0) {
  for (const std::filesystem::path& path : fonts) {
    auto font = std::make_unique<Font>();
    if (FT_New_Face(library_->handle, path.c_str(), 0, &font->face) != 0 ||
        !font->face->units_per_EM) {
      font->face = nullptr;
      if (fonts_.empty()) throw WindowError("cannot read the font " + path.string());
      Log::Warning("cannot read the font " + path.string() + ": its scripts fall back");
      continue;
    }
    hb_blob_t* blob = hb_blob_create_from_file(path.c_str());
    font->shapingFace = hb_face_create(blob, 0);
    hb_blob_destroy(blob);
    fonts_.push_back(std::move(font));
  }
  if (fonts_.empty()) throw WindowError("no font to draw text with");
  // White everywhere: glyph coverage lives in alpha, so text takes its colour from vertices.
  for (std::size_t i = 0; i < pixels_.size(); i += 4)
    pixels_[i] = pixels_[i + 1] = pixels_[i + 2] = 255;
}

GlyphAtlas::~GlyphAtlas() {
  fonts_.clear();  // faces before the library that made them
}

bool GlyphAtlas::HasGlyph(int font, char32_t codePoint) const {
  return FT_Get_Char_Index(fonts_[static_cast<std::size_t>(font)]->face, codePoint) != 0;
}

int GlyphAtlas::FontFor(char32_t codePoint) const {
  for (int f = 0; f < fontCount(); ++f) {
    if (HasGlyph(f, codePoint)) return f;
  }
  return 0;
}

hb_font_t* GlyphAtlas::Shaper(int font, int pixelSize) {
  Font& f = *fonts_[static_cast<std::size_t>(font)];
  hb_font_t*& shaper = f.shapers[pixelSize];
  if (!shaper) {
    shaper = hb_font_create(f.shapingFace);
    hb_font_set_scale(shaper, pixelSize * 64, pixelSize * 64);
  }
  return shaper;
}

float GlyphAtlas::ascent(int pixelSize) const {
  const Font& f = *fonts_.front();
  return static_cast<float>(f.face->ascender) * f.Scale(pixelSize);
}

float GlyphAtlas::descent(int pixelSize) const {
  const Font& f = *fonts_.front();
  return static_cast<float>(f.face->descender) * f.Scale(pixelSize);
}

float GlyphAtlas::lineHeight(int pixelSize) const {
  const Font& f = *fonts_.front();
  return static_cast<float>(f.face->height) * f.Scale(pixelSize);
}

const Glyph& GlyphAtlas::Get(int font, std::uint32_t glyphIndex, int pixelSize) {
  const std::uint64_t key = (static_cast<std::uint64_t>(font) << 56) |
                            (static_cast<std::uint64_t>(pixelSize & 0xFFFFFF) << 32) | glyphIndex;
  if (auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
  return glyphs_
      .emplace(key, Rasterise(*fonts_[static_cast<std::size_t>(font)], glyphIndex, pixelSize))
      .first->second;
}

bool GlyphAtlas::Place(int w, int h) {
  if (shelfX_ + w + 1 > kSize) {
    shelfX_ = 1;
    shelfY_ += shelfHeight_ + 1;
    shelfHeight_ = 0;
  }
  if (shelfY_ + h + 1 <= kSize) return true;
  if (!full_) Log::Warning("glyph atlas full: further glyphs are not drawn");
  full_ = true;
  return false;
}

Glyph GlyphAtlas::Rasterise(Font& font, std::uint32_t glyphIndex, int pixelSize) {
  Glyph glyph;
  if (font.sizeSet != pixelSize) {
    if (FT_Set_Pixel_Sizes(font.face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return glyph;
    font.sizeSet = pixelSize;
  }
  if (FT_Load_Glyph(font.face, glyphIndex, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0)
    return glyph;
  const FT_GlyphSlot slot = font.face->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  const int w = static_cast<int>(bitmap.width);
  const int h = static_cast<int>(bitmap.rows);
  if (w <= 0 || h <= 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || !Place(w, h)) return glyph;
  for (int y = 0; y < h; ++y) {
    const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
    for (int x = 0; x < w; ++x) {
      pixels_[(static_cast<std::size_t>(shelfY_ + y) * kSize + shelfX_ + x) * 4 + 3] = row[x];
    }
  }
  const float size = static_cast<float>(kSize);
  glyph.visible = true;
  glyph.boxMin = {static_cast<float>(slot->bitmap_left), static_cast<float>(slot->bitmap_top - h)};
  glyph.boxMax = {static_cast<float>(slot->bitmap_left + w), static_cast<float>(slot->bitmap_top)};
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
