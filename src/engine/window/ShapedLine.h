#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

namespace engine {

// One glyph of shaped text, in the order it is seen from left to right.
struct ShapedGlyph {
  int font = 0;
  std::uint32_t index = 0;    // 0 when no font has a glyph for the character
  Vector2 origin;             // pen position in pixels from the line's start, y up
  std::uint32_t cluster = 0;  // the text's first character (code point index) it shows
  Color color;
};

// A line of shaped text.
struct ShapedLine {
  std::vector<ShapedGlyph> glyphs;
  float width = 0.0f;  // pixels
};

}  // namespace engine
