#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Text.h"

namespace engine {

class GlyphAtlas;

// One glyph of shaped text, in the order it is seen from left to right.
struct ShapedGlyph {
  int font = 0;
  std::uint32_t index = 0;    // 0 when no font has a glyph for the character
  Vector2 origin;             // pen position in pixels from the line's start, y up
  std::uint32_t cluster = 0;  // the text's first character (code point index) it shows
  Color color;
};

struct ShapedLine {
  std::vector<ShapedGlyph> glyphs;
  float width = 0.0f;  // pixels
};

// Text shaped for drawing: each paragraph ordered by the bidirectional algorithm, split into
// runs of one script, direction and font of the fallback chain, shaped run by run, then broken
// into lines of at most `maxWidth` pixels (none when it is 0 or less) at spaces, between
// ideographs, or inside a word that fits no line.
std::vector<ShapedLine> ShapeText(GlyphAtlas& atlas, const std::vector<TextRun>& runs,
                                  int pixelSize, float maxWidth);

// A glyph placed in the text's local rectangle.
struct GlyphQuad {
  Vector2 min;
  Vector2 max;
  Vector2 uvMin;
  Vector2 uvMax;
  Color color;
};

// Lays coloured runs out in a rectangle: lines wrap at its width, "\n" breaks lines, the
// anchor aligns the block; lines below the rectangle still show. `pixelsPerUnit` is how many
// screen pixels one local unit covers, so glyphs are rasterised at the size they are seen.
std::vector<GlyphQuad> LayoutText(GlyphAtlas& atlas, const std::vector<TextRun>& runs, int fontSize,
                                  float pixelsPerUnit, Rect rect, TextAnchor alignment);

}  // namespace engine
