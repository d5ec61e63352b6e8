#pragma once
#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

// The red screen tint of a hit.
class PainFade : public engine::Component {
 public:
  engine::Ref<engine::Image> painImageComponent;

  static void Describe(engine::Fields& f) {
    f("painImageComponent", &PainFade::painImageComponent);
  }

  // Starts at full strength and falls to nothing in fadeLength / 1.15 s of game time.
  engine::Sequence FadeIn(engine::Color color, float fadeLength);
  void SetColor(engine::Color color);

  void Awake() override;
};
