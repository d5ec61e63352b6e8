#pragma once
#include <functional>

#include "engine/ui/Tween.h"
#include "engine/ui/TweenId.h"

namespace engine {
class Transform;
}

// The standard open and close animations of a pop-up window, tagged with the panel's id so its
// hide kills them. A window that stops play runs them on real time.
class PopupTweens {
 public:
  // Scale 0 to 1 over 0.4 s, easing out with an overshoot.
  static engine::TweenPtr Show(engine::Transform& window, const engine::TweenId& id,
                               bool realTime = false);
  // Scale to 0.5 over 0.3 s, easing in with a pull-back; `done` runs once it ends.
  static engine::TweenPtr Close(engine::Transform& window, const engine::TweenId& id,
                                std::function<void()> done, bool realTime = false);
};
