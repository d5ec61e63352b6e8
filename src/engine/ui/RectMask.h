#pragma once
#include "engine/core/Rect.h"
#include "engine/scene/Fields.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Clips everything drawn below it to its rectangle (its on-screen bounds), and pointers outside
// that rectangle pass by the clipped widgets: scroll views and reels show only their window.
class RectMask : public UIBehaviour {
 public:
  // How far, in the mask's own units, the clip reaches above its rectangle: a strip that
  // scrolls sideways still cuts its cards at the sides but shows what they raise above it.
  float reachAbove = 0.0f;

  static void Describe(Fields& f) { f("reachAbove", &RectMask::reachAbove); }

  // The clipping rectangle for a mask whose own rectangle is `rect`, in the same units.
  Rect ClipRect(const Rect& rect) const {
    return Rect::MinMaxRect(rect.xMin(), rect.yMin(), rect.xMax(), rect.yMax() + reachAbove);
  }
};

}  // namespace engine
