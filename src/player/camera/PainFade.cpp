/*
 * Tints the Image found on its own object and fades the tint out over successive frames, in a
 * sequence that runs on game time.
 */
#include "player/camera/PainFade.h"

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"

ENGINE_COMPONENT(PainFade)

void PainFade::Awake() { painImageComponent = GetComponent<engine::Image>(); }

void PainFade::SetColor(engine::Color color) {
  if (painImageComponent) painImageComponent->color = color;
}

engine::Sequence PainFade::FadeIn(engine::Color color, float fadeLength) {
  SetColor(engine::Color(color.r, color.g, color.b, 0.0f));
  const float wanted = engine::Mathf::Clamp01(color.a);
  float time = 0.0f;
  // The loop outlasts the visible fade: alpha reaches 0 at time = fadeLength and is rewritten as 0
  // until three times that.
  while (time < 3.0f * fadeLength) {
    time += engine::Time::deltaTime() * 1.15f;
    const float alpha =
        fadeLength > 0.0f ? engine::Mathf::Clamp01(wanted * (1.0f - time / fadeLength)) : 0.0f;
    SetColor(engine::Color(color.r, color.g, color.b, alpha));
    co_await engine::NextFrame();
  }
}
