#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Text.h"
#include "engine/window/ShapedLine.h"

namespace engine {

class GlyphAtlas;

// Text shaped for drawing: each paragraph ordered by the bidirectional algorithm, split into
// runs of one script, direction and font of the fallback chain, shaped run by run, then broken
// into lines of at most `maxWidth` pixels (none when it is 0 or less) at spaces, between
// ideographs, or inside a word that fits no line. The atlas keeps the result for the next
// call with the same text, colours, size and width.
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

// Shapes the runs as LayoutText will and notes their glyphs in the atlas, so that a frame's new
// glyphs are rasterised together (GlyphAtlas::RasteriseWanted) before any text is laid out.
void WantText(GlyphAtlas& atlas, const std::vector<TextRun>& runs, int fontSize,
              float pixelsPerUnit, Rect rect);

// Lays coloured runs out in a rectangle: lines wrap at its width, "\n" breaks lines, the
// anchor aligns the block; lines below the rectangle still show. `pixelsPerUnit` is how many
// screen pixels one local unit covers, so glyphs are rasterised at the size they are seen.
std::vector<GlyphQuad> LayoutText(GlyphAtlas& atlas, const std::vector<TextRun>& runs, int fontSize,
                                  float pixelsPerUnit, Rect rect, TextAnchor alignment);

// Where a caret after the text's last character stands, at the middle height of its line, as
// LayoutText places the text: trailing spaces count, though lines leave them out of their width.
Vector2 CaretAfterText(GlyphAtlas& atlas, const std::vector<TextRun>& runs, int fontSize,
                       float pixelsPerUnit, Rect rect, TextAnchor alignment);

}  // namespace engine
