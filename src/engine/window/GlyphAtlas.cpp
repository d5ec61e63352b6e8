/*
 * Keeps glyph coverage on one square sheet of bytes in main memory and mirrors that sheet to a GL
 * texture. A glyph is found by its key of font, index and size; a miss is rasterised, placed on a
 * shelf and added to the dirty rectangle, which the next texture() uploads. A frame calls
 * StartFrame first, then Want and RasteriseWanted, then Get, and texture() last, since a glyph
 * stored after the upload waits for the next one. The fonts belong to a table that lives for the
 * run, so atlases share them and do not free them.
 */
#include "engine/window/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/window/GlTexture.h"
#include "engine/window/WindowError.h"

namespace engine {

struct GlyphAtlas::Font {
  hb_blob_t* file = nullptr;
  FT_Face face = nullptr;
  hb_face_t* shapingFace = nullptr;
  std::unordered_map<int, hb_font_t*> shapers;  // by pixel size

  // Runs for a font that failed to load, as LoadFonts releases the others for good. The file goes
  // last because the face reads its glyphs straight from that memory.
  ~Font() {
    for (auto& [size, shaper] : shapers) hb_font_destroy(shaper);
    if (shapingFace) hb_face_destroy(shapingFace);
    if (face) FT_Done_Face(face);
    if (file) hb_blob_destroy(file);
  }

  // Turns font units into pixels: at 2048 units per em and 16 pixels the factor is 1/128, so an
  // ascender of 1920 gives 15 pixels. LoadFonts turns away faces with zero units per em, so the
  // divisor is not zero.
  float Scale(int pixelSize) const {
    return static_cast<float>(pixelSize) / static_cast<float>(face->units_per_EM);
  }
};

std::vector<std::filesystem::path> GlyphAtlas::DefaultFonts() {
  return {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
          "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
          "/usr/share/fonts/truetype/tlwg/Loma.ttf"};
}

namespace {

// Started on the first call. If that throws, the static stays unset and the next call tries again.
FT_Library FontLibrary() {
  static FT_Library library = [] {
    FT_Library made = nullptr;
    if (FT_Init_FreeType(&made) != 0) throw WindowError("cannot start the font rasteriser");
    return made;
  }();
  return library;
}

}  // namespace

// Faces stay loaded for the rest of the run: the game never lets go of its fonts, and every
// atlas after the first starts at once.
const std::vector<GlyphAtlas::Font*>& GlyphAtlas::LoadFonts(
    const std::vector<std::filesystem::path>& paths) {
  // The table is not destroyed at exit, and map nodes do not move, so returned references hold
  // while more lists are added. The key is the ordered list: the same fonts in another order are
  // loaded again.
  static auto* const loaded =
      new std::map<std::vector<std::filesystem::path>, std::vector<Font*>>();
  if (const auto found = loaded->find(paths); found != loaded->end()) return found->second;
  std::vector<Font*> fonts;
  for (const std::filesystem::path& path : paths) {
    auto font = std::make_unique<Font>();
    // One mapping of the file serves both: the rasteriser reads glyphs from memory, with no
    // file read per glyph.
    font->file = hb_blob_create_from_file_or_fail(path.c_str());
    unsigned size = 0;
    const char* data = font->file ? hb_blob_get_data(font->file, &size) : nullptr;
    if (!data ||
        FT_New_Memory_Face(FontLibrary(), reinterpret_cast<const FT_Byte*>(data),
                           static_cast<FT_Long>(size), 0, &font->face) != 0 ||
        !font->face->units_per_EM) {
      // The first font gives the line metrics and is FontFor's fallback, so there is no going on
      // without it. Leaving out a later one moves the rest up: if path 1 fails, path 2 becomes
      // font 1.
      if (fonts.empty()) throw WindowError("cannot read the font " + path.string());
      Log::Warning("cannot read the font " + path.string() + ": its scripts fall back");
      continue;
    }
    font->shapingFace = hb_face_create(font->file, 0);
    fonts.push_back(font.release());
  }
  // Reached with an empty list of paths; the metrics call front() and need at least one font.
  if (fonts.empty()) throw WindowError("no font to draw text with");
  return loaded->emplace(paths, std::move(fonts)).first->second;
}

GlyphAtlas::GlyphAtlas(const std::vector<std::filesystem::path>& fonts)
    : fonts_(LoadFonts(fonts)), pixels_(static_cast<std::size_t>(kSize) * kSize, 0) {}

GlyphAtlas::~GlyphAtlas() = default;

// FreeType answers index 0, the missing glyph, for a character the font does not map.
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
  // A new size starts as a null entry and is filled through this reference. HarfBuzz then works in
  // 1/64 pixels: at size 20 the scale is 1280, and half an em comes out as 640, or 10 pixels.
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

// The font takes the top 8 bits, the size the next 24 and the index the low 32. Font 1, size 16,
// index 5 give 0x0100001000000005. Font numbers from 256 up would collide.
std::uint64_t GlyphAtlas::Key(int font, std::uint32_t glyphIndex, int pixelSize) {
  return (static_cast<std::uint64_t>(font) << 56) |
         (static_cast<std::uint64_t>(pixelSize & 0xFFFFFF) << 32) | glyphIndex;
}

// The reference holds until StartFrame drops the glyphs. One that found no room is kept as
// invisible, so it is not rasterised again on every call.
const Glyph& GlyphAtlas::Get(int font, std::uint32_t glyphIndex, int pixelSize) {
  const std::uint64_t key = Key(font, glyphIndex, pixelSize);
  if (auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
  const std::vector<GlyphBitmap> bitmap =
      GlyphRasteriser::Rasterise({Request(font, glyphIndex, pixelSize)});
  return glyphs_.emplace(key, Store(bitmap.front())).first->second;
}

// Glyphs fill a shelf from left to right, and a new shelf opens below the tallest of the last.
// With shelfX_ at 2040, a glyph 10 wide moves to x 1; a shelf at y 1 with height 20 is followed by
// one at y 22. The spare texel around each glyph keeps linear filtering from picking up a
// neighbour.
bool GlyphAtlas::Place(int w, int h) {
  if (shelfX_ + w + 1 > kSize) {
    shelfX_ = 1;
    shelfY_ += shelfHeight_ + 1;
    shelfHeight_ = 0;
  }
  if (shelfY_ + h + 1 <= kSize) return true;
  if (!full_) Log::Warning("glyph atlas full: it starts over with the next frame");
  full_ = true;
  return false;
}

GlyphRequest GlyphAtlas::Request(int font, std::uint32_t glyphIndex, int pixelSize) const {
  // The bytes are not copied. They stay mapped for the run, so a request can wait in wanted_.
  unsigned bytes = 0;
  const char* data = hb_blob_get_data(fonts_[static_cast<std::size_t>(font)]->file, &bytes);
  return {reinterpret_cast<const unsigned char*>(data), bytes, glyphIndex, pixelSize};
}

void GlyphAtlas::Want(int font, std::uint32_t glyphIndex, int pixelSize) {
  const std::uint64_t key = Key(font, glyphIndex, pixelSize);
  // The set refuses a key already noted, so a letter repeated through a text is rasterised once.
  if (glyphs_.contains(key) || !wantedSet_.insert(key).second) return;
  wantedKeys_.push_back(key);
  wanted_.push_back(Request(font, glyphIndex, pixelSize));
}

void GlyphAtlas::RasteriseWanted() {
  if (wanted_.empty()) return;
  // Bitmaps come back in request order, which pairs each with its key. Placing them stays on this
  // thread, because Store moves the shared shelf.
  const std::vector<GlyphBitmap> bitmaps = GlyphRasteriser::Rasterise(wanted_);
  for (std::size_t i = 0; i < bitmaps.size(); ++i)
    glyphs_.emplace(wantedKeys_[i], Store(bitmaps[i]));
  wanted_.clear();
  wantedKeys_.clear();
  wantedSet_.clear();
}

Glyph GlyphAtlas::Store(const GlyphBitmap& bitmap) {
  Glyph glyph;
  const int w = bitmap.width;
  const int h = bitmap.height;
  // Place is asked last, so a bitmap without pixels takes no room and cannot mark the atlas full.
  if (w <= 0 || h <= 0 || !Place(w, h)) return glyph;
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* row = bitmap.coverage.data() + static_cast<std::ptrdiff_t>(y) * w;
    for (int x = 0; x < w; ++x) {
      pixels_[static_cast<std::size_t>(shelfY_ + y) * kSize + shelfX_ + x] = row[x];
    }
  }
  const float size = static_cast<float>(kSize);
  glyph.visible = true;
  // With left 1, top 12 and a bitmap of 8 by 10, the box runs from (1, 2) to (9, 12).
  glyph.boxMin = {static_cast<float>(bitmap.left), static_cast<float>(bitmap.top - h)};
  glyph.boxMax = {static_cast<float>(bitmap.left + w), static_cast<float>(bitmap.top)};
  // Rows run from the top of the atlas, so the glyph's top edge is its smaller v.
  glyph.uvMin = {static_cast<float>(shelfX_) / size, static_cast<float>(shelfY_ + h) / size};
  glyph.uvMax = {static_cast<float>(shelfX_ + w) / size, static_cast<float>(shelfY_) / size};
  dirtyMinX_ = std::min(dirtyMinX_, shelfX_);
  dirtyMinY_ = std::min(dirtyMinY_, shelfY_);
  dirtyMaxX_ = std::max(dirtyMaxX_, shelfX_ + w);
  dirtyMaxY_ = std::max(dirtyMaxY_, shelfY_ + h);
  shelfX_ += w + 1;
  shelfHeight_ = std::max(shelfHeight_, h);
  return glyph;
}

void GlyphAtlas::StartFrame() {
  if (!full_) return;
  glyphs_.clear();
  // The gaps between new glyphs must not keep old ones' edges.
  std::fill(pixels_.begin(), pixels_.end(), 0);
  shelfX_ = shelfY_ = 1;
  shelfHeight_ = 0;
  // The whole sheet is marked for upload, so the texture loses the old glyphs too.
  dirtyMinX_ = dirtyMinY_ = 0;
  dirtyMaxX_ = dirtyMaxY_ = kSize;
  full_ = false;
}

GlTexture& GlyphAtlas::texture() {
  if (!texture_) {
    texture_ = std::make_unique<GlTexture>(GlTexture::Coverage(kSize, kSize, pixels_.data()));
  } else if (dirtyMinY_ < dirtyMaxY_) {
    // Only the new glyphs' rectangle, read out of the whole atlas row by row.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, kSize);
    // The pointer is the rectangle's first texel: x 100, y 22 lies at byte 22 * 2048 + 100 =
    // 45156.
    texture_->Update(dirtyMinX_, dirtyMinY_, dirtyMaxX_ - dirtyMinX_, dirtyMaxY_ - dirtyMinY_,
                     pixels_.data() + static_cast<std::size_t>(dirtyMinY_) * kSize + dirtyMinX_);
    // The row length is GL state that outlives this call; left set, it would skew later uploads.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  }
  // An inside-out rectangle means nothing is waiting, and the next glyph's min and max replace all
  // four edges.
  dirtyMinX_ = dirtyMinY_ = kSize;
  dirtyMaxX_ = dirtyMaxY_ = 0;
  return *texture_;
}

const std::vector<ShapedLine>* GlyphAtlas::FindShaped(const std::string& key) const {
  const auto found = shaped_.find(key);
  return found == shaped_.end() ? nullptr : &found->second;
}

const std::vector<ShapedLine>& GlyphAtlas::KeepShaped(std::string key,
                                                      std::vector<ShapedLine> lines) {
  // Texts that change every frame (timers, scores) would grow it without end.
  constexpr std::size_t kKept = 4096;
  // Everything goes at once, which ends references given out earlier. A key that is still kept
  // holds its old lines, since emplace does not replace them.
  if (shaped_.size() >= kKept) shaped_.clear();
  return shaped_.emplace(std::move(key), std::move(lines)).first->second;
}

}  // namespace engine
