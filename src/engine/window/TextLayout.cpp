#include "engine/window/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/window/GlyphAtlas.h"
#include "engine/window/Utf8.h"

namespace engine {

namespace {

struct Character {
  char32_t codePoint;
  Color color;
};

struct Line {
  std::vector<Character> characters;
  float width = 0.0f;
};

class Layouter {
 public:
  Layouter(GlyphAtlas& atlas, int pixelSize, float maxWidth)
      : atlas_(atlas), pixelSize_(pixelSize), maxWidth_(maxWidth) {}

  std::vector<Line> Lines(const std::vector<Character>& text) {
    std::vector<Line> lines(1);
    std::size_t i = 0;
    while (i < text.size()) {
      if (text[i].codePoint == U'\n') {
        lines.emplace_back();
        ++i;
        continue;
      }
      // A word with the spaces in front of it.
      std::size_t end = i;
      while (end < text.size() && text[end].codePoint == U' ') ++end;
      while (end < text.size() && text[end].codePoint != U' ' && text[end].codePoint != U'\n') {
        ++end;
      }
      std::vector<Character> word(text.begin() + static_cast<long>(i),
                                  text.begin() + static_cast<long>(end));
      Line& line = lines.back();
      if (!line.characters.empty() && Width(line.characters, word) > maxWidth_) {
        while (!word.empty() && word.front().codePoint == U' ') word.erase(word.begin());
        lines.emplace_back();
      }
      Line& target = lines.back();
      target.characters.insert(target.characters.end(), word.begin(), word.end());
      target.width = Width(target.characters, {});
      i = end;
    }
    return lines;
  }

 private:
  float Width(const std::vector<Character>& line, const std::vector<Character>& more) const {
    float width = 0.0f;
    char32_t previous = 0;
    auto add = [&](const Character& c) {
      if (previous) width += atlas_.Kerning(previous, c.codePoint, pixelSize_);
      width += atlas_.Get(c.codePoint, pixelSize_).advance;
      previous = c.codePoint;
    };
    std::for_each(line.begin(), line.end(), add);
    std::for_each(more.begin(), more.end(), add);
    return width;
  }

  GlyphAtlas& atlas_;
  int pixelSize_;
  float maxWidth_;
};

std::vector<Character> Characters(const std::vector<TextRun>& runs) {
  std::vector<Character> out;
  for (const TextRun& run : runs) {
    for (char32_t cp : DecodeUtf8(run.text)) {
      if (cp != U'\r') out.push_back({cp == U'\t' ? U' ' : cp, run.color});
    }
  }
  return out;
}

// 0 left / bottom, 0.5 centre, 1 right / top.
Vector2 AnchorFraction(TextAnchor anchor) {
  const int index = static_cast<int>(anchor);
  const float column = static_cast<float>(index % 3) * 0.5f;
  const float row = 1.0f - static_cast<float>(index / 3) * 0.5f;
  return {column, row};
}

}  // namespace

std::vector<GlyphQuad> LayoutText(GlyphAtlas& atlas, const std::vector<TextRun>& runs, int fontSize,
                                  float pixelsPerUnit, Rect rect, TextAnchor alignment) {
  std::vector<GlyphQuad> quads;
  if (fontSize <= 0 || pixelsPerUnit <= 0.0f) return quads;
  const int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * pixelsPerUnit)));
  const float unit = 1.0f / pixelsPerUnit;  // local units per pixel
  Layouter layouter(atlas, pixelSize, rect.width * pixelsPerUnit);
  const std::vector<Line> lines = layouter.Lines(Characters(runs));

  const Vector2 anchor = AnchorFraction(alignment);
  const float lineHeight = atlas.lineHeight(pixelSize) * unit;
  const float blockHeight = lineHeight * static_cast<float>(lines.size());
  const float top = rect.yMin() + (rect.height - blockHeight) * anchor.y + blockHeight;
  for (std::size_t l = 0; l < lines.size(); ++l) {
    const Line& line = lines[l];
    const float baseline =
        top - atlas.ascent(pixelSize) * unit - lineHeight * static_cast<float>(l);
    float pen = rect.xMin() + (rect.width - line.width * unit) * anchor.x;
    char32_t previous = 0;
    for (const Character& c : line.characters) {
      if (previous) pen += atlas.Kerning(previous, c.codePoint, pixelSize) * unit;
      const Glyph& glyph = atlas.Get(c.codePoint, pixelSize);
      if (glyph.visible) {
        // Whole pixels keep the glyphs sharp.
        const Vector2 origin{std::round(pen * pixelsPerUnit) * unit,
                             std::round(baseline * pixelsPerUnit) * unit};
        quads.push_back({origin + glyph.boxMin * unit, origin + glyph.boxMax * unit, glyph.uvMin,
                         glyph.uvMax, c.color});
      }
      pen += glyph.advance * unit;
      previous = c.codePoint;
    }
  }
  return quads;
}

}  // namespace engine
