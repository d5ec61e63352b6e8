#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Text.h"

namespace engine {

class GlyphAtlas;

// A glyph placed in the text's local rectangle.
struct GlyphQuad {
  Vector2 min;
  Vector2 max;
  Vector2 uvMin;
  Vector2 uvMax;
  Color color;
};

// Lays coloured runs out in a rectangle: words wrap at its width, "\n" breaks lines, the
// anchor aligns the block; lines below the rectangle still show. `pixelsPerUnit` is how many
// screen pixels one local unit covers, so glyphs are rasterised at the size they are seen.
std::vector<GlyphQuad> LayoutText(GlyphAtlas& atlas, const std::vector<TextRun>& runs, int fontSize,
                                  float pixelsPerUnit, Rect rect, TextAnchor alignment);

}  // namespace engine
