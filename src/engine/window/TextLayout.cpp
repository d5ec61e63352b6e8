/*
 * Turns coloured runs of UTF-8 text into glyph quads in a rectangle. Every public function here
 * gets its lines from Shaped, which looks in the atlas first, so calls with the same runs, pixel
 * size and width share one result. On a miss, Shape decodes the runs, splits them at line feeds
 * and gives each piece to a Paragraph, which must be shaped before it is cut into lines.
 * LinePlacement then sets the lines in the rectangle. Shaping and placement work in pixels with y
 * up; the results go back to local units at the end.
 */
#include "engine/window/TextLayout.h"

#include <fribidi.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/window/GlyphAtlas.h"
#include "engine/window/Utf8.h"

namespace engine {

namespace {

bool IsMark(hb_unicode_general_category_t category) {
  return category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
         category == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
         category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
}

// Scripts written without spaces between words, where a line may break between any two
// characters.
bool BreaksAnywhere(char32_t c) {
  return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) ||
         (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Lets a unique_ptr release HarfBuzz's C buffer on every way out of Shape, exceptions included.
struct BufferDeleter {
  void operator()(hb_buffer_t* buffer) const { hb_buffer_destroy(buffer); }
};

// A shaped glyph before lines are cut, in pixels.
struct Piece {
  int font;
  std::uint32_t index;
  float advance;
  Vector2 offset;
  // Index of a character within the paragraph; Line adds the paragraph's offset to make it an
  // index into the whole text.
  std::uint32_t cluster;
};

// Characters of one level, font and script, with their glyphs in visual order.
struct Run {
  int begin;
  int end;
  int level;
  // HarfBuzz gives the glyphs of a right-to-left run from left to right too, so Line can walk them
  // forwards whatever the level.
  std::vector<Piece> glyphs;
};

// One paragraph (no line feeds inside): shaped once, then cut into lines.
class Paragraph {
 public:
  // Keeps a bare pointer to the characters, so the text must outlive the paragraph and stay
  // unchanged.
  Paragraph(GlyphAtlas& atlas, const char32_t* text, int length, int pixelSize)
      : atlas_(atlas), text_(text), n_(length), pixelSize_(pixelSize) {}

  // Call it once, before Lines and Line: it appends to runs_, and both read what it fills. The
  // buffer is only working space and is cleared for each run.
  void Shape(hb_buffer_t* buffer) {
    std::vector<int> levels = Levels();
    std::vector<int> fonts(static_cast<std::size_t>(n_));
    std::vector<hb_script_t> scripts(static_cast<std::size_t>(n_));
    Itemise(fonts, scripts);
    // ShapeRun writes into these two by character index, so they need their full size before the
    // first run is shaped.
    advances_.assign(static_cast<std::size_t>(n_), 0.0f);
    clusterStarts_.assign(static_cast<std::size_t>(n_), false);
    for (int begin = 0; begin < n_;) {
      int end = begin + 1;
      // A run ends where the level, font or script changes. With one font and script, levels 0 0 1
      // 1 0 give the runs [0, 2), [2, 4) and [4, 5).
      while (end < n_ && levels[end] == levels[begin] && fonts[end] == fonts[begin] &&
             scripts[end] == scripts[begin]) {
        ++end;
      }
      runs_.push_back({begin, end, levels[begin], {}});
      ShapeRun(buffer, runs_.back(), fonts[begin], scripts[begin]);
      begin = end;
    }
  }

  // [begin, end) of each line, spaces at the cuts left out.
  std::vector<std::pair<int, int>> Lines(float maxWidth) const {
    // Fills lines greedily. With every character 10 wide and a limit of 50, "abc def" overflows at
    // "e" (60); the cut falls before "d", the first line becomes [0, 3) without its space, and the
    // width restarts at 20 for "de".
    std::vector<std::pair<int, int>> lines;
    int start = 0;
    float width = 0.0f;
    for (int j = 0; j < n_; ++j) {
      width += advances_[j];
      // A space does not cause a cut, since spaces at a line's end are trimmed and may hang over
      // the edge. The first character of a line does not either, or a narrow limit would give
      // empty lines.
      if (maxWidth <= 0.0f || width <= maxWidth || j == start || text_[j] == U' ') continue;
      const int cut = CutBefore(start, j);
      // The width keeps growing here, so the next character that is not a space tries for a cut
      // again.
      if (cut <= start) continue;  // one cluster wider than the line: let it stand out
      lines.emplace_back(start, TrimEnd(start, cut));
      // A cut next to an ideograph can land on a space, which must not open the new line.
      start = cut;
      while (start < j && text_[start] == U' ') ++start;
      width = 0.0f;
      // Counts again from the new start up to and including j, because the loop goes on with j +
      // 1.
      for (int k = start; k <= j; ++k) width += advances_[k];
    }
    // Runs for an empty paragraph too and gives the line [0, 0), so blank lines keep their height
    // and each paragraph has at least one line.
    lines.emplace_back(start, TrimEnd(start, n_));
    return lines;
  }

  // Picks the glyphs of [begin, end) out of the runs already shaped, without shaping again.
  // `offset` is where the paragraph starts in the whole text, which is how `colors` is indexed. A
  // ligature takes the colour of its first character.
  ShapedLine Line(int begin, int end, const std::vector<Color>& colors, int offset) const {
    std::vector<const Run*> order;
    for (const Run& run : runs_) {
      // Both ranges are half-open: for the line [0, 3) a run [3, 5) is left out, while a run [2,
      // 5) is kept and its glyphs are filtered below.
      if (run.end > begin && run.begin < end) order.push_back(&run);
    }
    // Visual order depends on which runs share a line, so it is worked out for each line after the
    // cuts and not once for the paragraph.
    Reorder(order);
    ShapedLine line;
    float pen = 0.0f;
    for (const Run* run : order) {
      for (const Piece& piece : run->glyphs) {
        const int c = static_cast<int>(piece.cluster);
        if (c < begin || c >= end) continue;
        const std::uint32_t cluster = piece.cluster + static_cast<std::uint32_t>(offset);
        line.glyphs.push_back(
            {piece.font, piece.index, Vector2{pen, 0.0f} + piece.offset, cluster, colors[cluster]});
        // Only glyphs that are kept move the pen, so trimmed spaces add nothing to the line's
        // width.
        pen += piece.advance;
      }
    }
    line.width = pen;
    return line;
  }

 private:
  std::vector<int> Levels() const {
    std::vector<int> levels(static_cast<std::size_t>(n_), 0);
    const auto* chars = reinterpret_cast<const FriBidiChar*>(text_);
    std::vector<FriBidiCharType> types(static_cast<std::size_t>(n_));
    std::vector<FriBidiBracketType> brackets(static_cast<std::size_t>(n_));
    std::vector<FriBidiLevel> embedding(static_cast<std::size_t>(n_));
    fribidi_get_bidi_types(chars, n_, types.data());
    fribidi_get_bracket_types(chars, n_, types.data(), brackets.data());
    FriBidiParType direction = FRIBIDI_PAR_ON;  // the first strong character decides
    // FriBidi returns 0 on failure; every character then keeps level 0 and the paragraph is shaped
    // from left to right.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n_, &direction,
                                            embedding.data()) == 0) {
      return levels;
    }
    std::copy(embedding.begin(), embedding.end(), levels.begin());
    return levels;
  }

  // Marks, spaces and punctuation stay in the font and script of what they follow, so a word
  // is shaped whole.
  void Itemise(std::vector<int>& fonts, std::vector<hb_script_t>& scripts) const {
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    hb_script_t first = HB_SCRIPT_COMMON;
    for (int i = 0; i < n_; ++i) {
      const char32_t c = text_[i];
      const hb_script_t script = hb_unicode_script(unicode, c);
      const bool follows = script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED ||
                           script == HB_SCRIPT_UNKNOWN ||
                           IsMark(hb_unicode_general_category(unicode, c));
      // The font of the character before is tried first, so a space or comma inside a word of a
      // fallback font does not split the run. Only when that font lacks the glyph does the chain
      // choose afresh.
      fonts[i] =
          follows && i > 0 && atlas_.HasGlyph(fonts[i - 1], c) ? fonts[i - 1] : atlas_.FontFor(c);
      // Unlike `follows`, this leaves out the test for marks: a mark with a script of its own
      // keeps that script, though its font follows its neighbour.
      const bool common = script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED ||
                          script == HB_SCRIPT_UNKNOWN;
      if (!common && first == HB_SCRIPT_COMMON) first = script;
      scripts[i] = common ? (i > 0 ? scripts[i - 1] : HB_SCRIPT_COMMON) : script;
    }
    // Leading neutral characters had nothing to follow, so they take the first real script: the
    // bracket in "(abc" becomes Latin. Text without any real script stays common.
    for (int i = 0; i < n_ && scripts[i] == HB_SCRIPT_COMMON; ++i) scripts[i] = first;
  }

  void ShapeRun(hb_buffer_t* buffer, Run& run, int font, hb_script_t script) {
    hb_buffer_clear_contents(buffer);
    // HarfBuzz gets the whole paragraph and is told which part to shape. It can then see the
    // letters on either side of the run, which matters for joining scripts, and its clusters count
    // from the paragraph's start, as advances_ and clusterStarts_ need.
    hb_buffer_add_codepoints(buffer, reinterpret_cast<const hb_codepoint_t*>(text_), n_,
                             static_cast<unsigned>(run.begin), run.end - run.begin);
    // Odd bidirectional levels read from right to left, even ones from left to right.
    hb_buffer_set_direction(buffer, run.level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, script);
    hb_buffer_set_language(buffer, hb_language_get_default());
    hb_shape(atlas_.Shaper(font, pixelSize_), buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    run.glyphs.reserve(count);
    for (unsigned g = 0; g < count; ++g) {
      // Positions come in 64ths of a pixel: 640 is 10 pixels.
      const float advance = static_cast<float>(positions[g].x_advance) / 64.0f;
      const Vector2 offset{static_cast<float>(positions[g].x_offset) / 64.0f,
                           static_cast<float>(positions[g].y_offset) / 64.0f};
      run.glyphs.push_back({font, infos[g].codepoint, advance, offset, infos[g].cluster});
      // The whole width of a cluster goes to its first character. For a ligature of characters 4
      // and 5, advances_[4] holds it all and advances_[5] stays 0, so Lines can add up widths
      // character by character.
      advances_[infos[g].cluster] += advance;
      clusterStarts_[infos[g].cluster] = true;
    }
  }

  // Where the line that overflows at `j` ends: the last break opportunity after `start`, else
  // the last cluster that starts before the overflow.
  int CutBefore(int start, int j) const {
    // Searches backwards from j itself, so the line may end right before the character that
    // overflowed. Returning `start` means there is no place to cut, which Lines checks for.
    for (int k = j; k > start; --k) {
      const bool afterSpace = text_[k - 1] == U' ' && text_[k] != U' ';
      // The cluster test keeps a combining mark on the ideograph it belongs to.
      const bool ideograph =
          clusterStarts_[k] && (BreaksAnywhere(text_[k]) || BreaksAnywhere(text_[k - 1]));
      if (afterSpace || ideograph) return k;
    }
    // No break opportunity, so the word itself is cut, but only where a cluster starts, so that no
    // ligature or accented letter is torn apart.
    for (int k = j; k > start; --k) {
      if (clusterStarts_[k]) return k;
    }
    return start;
  }

  int TrimEnd(int start, int end) const {
    while (end > start && text_[end - 1] == U' ') --end;
    return end;
  }

  // Runs from logical to visual order: from the highest level down to the lowest odd one,
  // every stretch of runs at that level or above is reversed.
  static void Reorder(std::vector<const Run*>& runs) {
    int highest = 0;
    // Higher than any level a run can have, so a line without right-to-left runs skips the loop
    // below and keeps its order.
    int lowestOdd = 255;
    for (const Run* run : runs) {
      highest = std::max(highest, run->level);
      if (run->level % 2) lowestOdd = std::min(lowestOdd, run->level);
    }
    // Runs A B C D at levels 0 1 2 1: level 2 reverses C alone, then level 1 reverses B C D, which
    // gives A D C B.
    for (int level = highest; level >= lowestOdd; --level) {
      for (std::size_t i = 0; i < runs.size();) {
        if (runs[i]->level < level) {
          ++i;
          continue;
        }
        std::size_t end = i;
        while (end < runs.size() && runs[end]->level >= level) ++end;
        std::reverse(runs.begin() + static_cast<long>(i), runs.begin() + static_cast<long>(end));
        i = end;
      }
    }
  }

  GlyphAtlas& atlas_;
  const char32_t* text_;
  int n_;
  int pixelSize_;
  std::vector<Run> runs_;
  std::vector<float> advances_;  // per character: the glyphs of the clusters it starts
  std::vector<bool> clusterStarts_;
};

// 0 left / bottom, 0.5 centre, 1 right / top.
Vector2 AnchorFraction(TextAnchor anchor) {
  // Relies on the anchors being numbered row by row from the top left, three to a row: 5 gives
  // column 1 and row 0.5, the middle of the right edge.
  const int index = static_cast<int>(anchor);
  const float column = static_cast<float>(index % 3) * 0.5f;
  const float row = 1.0f - static_cast<float>(index / 3) * 0.5f;
  return {column, row};
}

}  // namespace

namespace {

// Holds everything that shaping depends on; the rectangle's height and the alignment only move
// finished lines, so they are left out. The values go in as raw bytes, and each text follows its
// length, so "ab" + "c" and "a" + "bc" get different keys.
std::string ShapedKey(const std::vector<TextRun>& runs, int pixelSize, float maxWidth) {
  std::string key;
  const auto add = [&key](const auto& value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof(value));
  };
  add(pixelSize);
  add(maxWidth);
  for (const TextRun& run : runs) {
    add(run.color);
    add(run.text.size());
    key += run.text;
  }
  return key;
}

std::vector<ShapedLine> Shape(GlyphAtlas& atlas, const std::vector<TextRun>& runs, int pixelSize,
                              float maxWidth) {
  // `text` and `colors` stay in step, one colour per character kept. A carriage return is dropped
  // from both, so "\r\n" breaks a line once, and a tab becomes a single space.
  std::u32string text;
  std::vector<Color> colors;
  for (const TextRun& run : runs) {
    for (char32_t c : DecodeUtf8(run.text)) {
      if (c == U'\r') continue;
      text.push_back(c == U'\t' ? U' ' : c);
      colors.push_back(run.color);
    }
  }
  const std::unique_ptr<hb_buffer_t, BufferDeleter> buffer(hb_buffer_create());
  std::vector<ShapedLine> lines;
  std::size_t begin = 0;
  while (true) {
    // Without another line feed, find returns npos and min turns it into the text's end. "a\n"
    // gives the paragraphs [0, 1) and [2, 2), so two lines; empty text gives one. The result is
    // therefore not empty, which CaretAfterText needs.
    const std::size_t end = std::min(text.find(U'\n', begin), text.size());
    Paragraph paragraph(atlas, text.data() + begin, static_cast<int>(end - begin), pixelSize);
    paragraph.Shape(buffer.get());
    for (const auto& [from, to] : paragraph.Lines(maxWidth)) {
      lines.push_back(paragraph.Line(from, to, colors, static_cast<int>(begin)));
    }
    if (end == text.size()) break;
    begin = end + 1;
  }
  return lines;
}

// The reference leads to lines the atlas holds, not the caller; ShapeText hands out a copy.
const std::vector<ShapedLine>& Shaped(GlyphAtlas& atlas, const std::vector<TextRun>& runs,
                                      int pixelSize, float maxWidth) {
  std::string key = ShapedKey(runs, pixelSize, maxWidth);
  if (const std::vector<ShapedLine>* kept = atlas.FindShaped(key)) return *kept;
  return atlas.KeepShaped(std::move(key), Shape(atlas, runs, pixelSize, maxWidth));
}

}  // namespace

std::vector<ShapedLine> ShapeText(GlyphAtlas& atlas, const std::vector<TextRun>& runs,
                                  int pixelSize, float maxWidth) {
  return Shaped(atlas, runs, pixelSize, maxWidth);
}

namespace {

int PixelSize(int fontSize, float pixelsPerUnit) {
  // Size 14 at 1.5 pixels per unit gives 21; tiny text that would round to 0 is held at 1.
  return std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * pixelsPerUnit)));
}

}  // namespace

void WantText(GlyphAtlas& atlas, const std::vector<TextRun>& runs, int fontSize,
              float pixelsPerUnit, Rect rect) {
  if (fontSize <= 0 || pixelsPerUnit <= 0.0f) return;
  // Pixel size and width are worked out just as in LayoutText; if they differed, the keys would
  // too, and the text would be shaped twice.
  const int pixelSize = PixelSize(fontSize, pixelsPerUnit);
  for (const ShapedLine& line : Shaped(atlas, runs, pixelSize, rect.width * pixelsPerUnit)) {
    for (const ShapedGlyph& glyph : line.glyphs) atlas.Want(glyph.font, glyph.index, pixelSize);
  }
}

namespace {

// Where the lines of shaped text stand in a rectangle, in pixels.
class LinePlacement {
 public:
  LinePlacement(GlyphAtlas& atlas, int pixelSize, float pixelsPerUnit, Rect rect,
                TextAnchor alignment, std::size_t lineCount)
      : anchor_(AnchorFraction(alignment)),
        rect_(rect),
        pixelsPerUnit_(pixelsPerUnit),
        ascent_(atlas.ascent(pixelSize)),
        lineHeight_(atlas.lineHeight(pixelSize)) {
    const float blockHeight = lineHeight_ / pixelsPerUnit * static_cast<float>(lineCount);
    // The block's height is in local units, top_ in pixels. Two lines of 40 pixels at 2 pixels per
    // unit make a block 40 units high; in a rectangle from 0 to 100 its top is at 200 pixels for a
    // top anchor, 140 for the middle and 80 for the bottom.
    top_ = (rect.yMin() + (rect.height - blockHeight) * anchor_.y + blockHeight) * pixelsPerUnit;
  }

  float Baseline(std::size_t line) const {
    return top_ - ascent_ - lineHeight_ * static_cast<float>(line);
  }
  float Start(float lineWidth) const {
    // For a line wider than the rectangle the spare width is negative, so a centred line stands
    // out equally on both sides.
    return rect_.xMin() * pixelsPerUnit_ + (rect_.width * pixelsPerUnit_ - lineWidth) * anchor_.x;
  }

 private:
  Vector2 anchor_;
  Rect rect_;
  float pixelsPerUnit_;
  float ascent_;
  float lineHeight_;
  float top_ = 0.0f;
};

// Spaces and tabs at the very end of the text: lines leave them out of their width.
int TrailingSpaces(const std::vector<TextRun>& runs) {
  // Walks the runs from the back and goes on through runs that are empty or all blank. A line feed
  // stops the count, so only spaces of the last line are counted. A tab counts as one, as Shape
  // makes it one space.
  int count = 0;
  for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
    for (auto c = run->text.rbegin(); c != run->text.rend(); ++c) {
      if (*c != ' ' && *c != '\t') return count;
      ++count;
    }
  }
  return count;
}

float SpaceAdvance(GlyphAtlas& atlas, int pixelSize) {
  hb_font_t* font = atlas.Shaper(0, pixelSize);
  hb_codepoint_t space = 0;
  // If the first font has no space glyph, a quarter of the size stands in: 5 pixels at size 20.
  if (!hb_font_get_nominal_glyph(font, U' ', &space)) return static_cast<float>(pixelSize) / 4.0f;
  return static_cast<float>(hb_font_get_glyph_h_advance(font, space)) / 64.0f;
}

}  // namespace

Vector2 CaretAfterText(GlyphAtlas& atlas, const std::vector<TextRun>& runs, int fontSize,
                       float pixelsPerUnit, Rect rect, TextAnchor alignment) {
  if (fontSize <= 0 || pixelsPerUnit <= 0.0f) return rect.center();
  const int pixelSize = PixelSize(fontSize, pixelsPerUnit);
  const std::vector<ShapedLine>& lines = Shaped(atlas, runs, pixelSize, rect.width * pixelsPerUnit);
  const LinePlacement place(atlas, pixelSize, pixelsPerUnit, rect, alignment, lines.size());
  const std::size_t last = lines.size() - 1;
  // Start gets the width without trailing spaces, as in LayoutText, so typing a space moves the
  // caret but not the line.
  const float end = place.Start(lines[last].width) + lines[last].width +
                    SpaceAdvance(atlas, pixelSize) * static_cast<float>(TrailingSpaces(runs));
  const float middle =
      place.Baseline(last) + (atlas.ascent(pixelSize) + atlas.descent(pixelSize)) / 2.0f;
  return Vector2{end, middle} / pixelsPerUnit;
}

std::vector<GlyphQuad> LayoutText(GlyphAtlas& atlas, const std::vector<TextRun>& runs, int fontSize,
                                  float pixelsPerUnit, Rect rect, TextAnchor alignment) {
  std::vector<GlyphQuad> quads;
  if (fontSize <= 0 || pixelsPerUnit <= 0.0f) return quads;
  const int pixelSize = PixelSize(fontSize, pixelsPerUnit);
  const float unit = 1.0f / pixelsPerUnit;  // local units per pixel
  const std::vector<ShapedLine>& lines = Shaped(atlas, runs, pixelSize, rect.width * pixelsPerUnit);
  const LinePlacement place(atlas, pixelSize, pixelsPerUnit, rect, alignment, lines.size());
  for (std::size_t l = 0; l < lines.size(); ++l) {
    const ShapedLine& line = lines[l];
    const float baseline = place.Baseline(l);
    const float start = place.Start(line.width);
    for (const ShapedGlyph& shaped : line.glyphs) {
      const Glyph& glyph = atlas.Get(shaped.font, shaped.index, pixelSize);
      // Such a glyph needs no quad; its advance is already part of the origins of the glyphs after
      // it.
      if (!glyph.visible) continue;
      // Whole pixels keep the glyphs sharp.
      const Vector2 origin{std::round(start + shaped.origin.x) * unit,
                           std::round(baseline + shaped.origin.y) * unit};
      // The glyph's box is in pixels from the rounded origin and is scaled to local units like it.
      // At 2 pixels per unit, a pen at 10.4 pixels rounds to 10, which is 5 units.
      quads.push_back({origin + glyph.boxMin * unit, origin + glyph.boxMax * unit, glyph.uvMin,
                       glyph.uvMax, shaped.color});
    }
  }
  return quads;
}

}  // namespace engine
