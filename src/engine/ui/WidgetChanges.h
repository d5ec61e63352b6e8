#pragma once
#include <cstdint>

namespace engine {

// Counts the interface widgets shown, hidden, added and removed anywhere, the interface
// components attached to or detached from them, and graphics and canvases switched on or off, so
// that what was gathered from a canvas (its widgets, whether it is a root) knows when it may have
// changed without walking it.
// Moves and resizes do not count: a kept list compares those itself.
class WidgetChanges {
 public:
  static std::uint64_t count() { return count_; }
  static void Note() { ++count_; }

 private:
  // Only ever grows, so a kept number never matches a later state by chance.
  static inline std::uint64_t count_ = 0;
};

}  // namespace engine
