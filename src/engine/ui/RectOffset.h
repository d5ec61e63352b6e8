#pragma once

namespace engine {

// Inner margins of a layout, in whole interface units.
struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;

  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
};

}  // namespace engine
