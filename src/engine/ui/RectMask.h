#pragma once
#include "engine/scene/Fields.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Clips everything drawn below it to its rectangle (its on-screen bounds), and pointers outside
// that rectangle pass by the clipped widgets: scroll views and reels show only their window.
class RectMask : public UIBehaviour {
 public:
  static void Describe(Fields&) {}
};

}  // namespace engine
