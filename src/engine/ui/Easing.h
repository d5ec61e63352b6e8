#pragma once
#include "engine/ui/Ease.h"

namespace engine {

// The curves behind Ease: progress t in [0, 1] to eased progress (0 at 0, 1 at 1; back and
// elastic curves overshoot in between).
class Easing {
 public:
  static float Evaluate(Ease ease, float t);
};

}  // namespace engine
