#pragma once
#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace engine {
class SceneObject;
}  // namespace engine

// The full-screen overlay of the player's view, shown in one colour.
class LevelLoadFade : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> LevelLoadFadeobj;
  engine::Ref<engine::Image> fadeImage;

  static void Describe(engine::Fields& f) {
    f("LevelLoadFadeobj", &LevelLoadFade::LevelLoadFadeobj);
    f("fadeImage", &LevelLoadFade::fadeImage);
  }

  // Shows the overlay on layer 14 in `color`; the length and direction are not used.
  void FadeAndLoadLevel(engine::Color color, float fadeLength, bool fadeIn);
};
