/*
 * Turns a screen size into one scale factor by comparing it with the reference resolution, and has
 * the object's canvas fit the screen again when the component is enabled or the resolution is set.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_COMPONENT(CanvasScaler)

void CanvasScaler::SetReferenceResolution(Vector2 value) {
  referenceResolution_ = value;
  if (Canvas* canvas = rectTransform().canvas()) canvas->FitScreen();
}

void CanvasScaler::OnEnable() {
  if (Canvas* canvas = rectTransform().canvas()) canvas->FitScreen();
}

float CanvasScaler::ScaleFactorFor(Vector2 screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
  // A zero or negative size would break the divisions or the logarithms below, so the scale falls
  // back to 1.
  if (referenceResolution_.x <= 0.0f || referenceResolution_.y <= 0.0f || screen.x <= 0.0f ||
      screen.y <= 0.0f) {
    return 1.0f;
  }
  const float byWidth = screen.x / referenceResolution_.x;
  const float byHeight = screen.y / referenceResolution_.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
      return std::min(byWidth, byHeight);
    case ScreenMatchMode::Shrink:
      return std::max(byWidth, byHeight);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // Blending logarithms weighs doubling and halving equally: ratios 2 and 0.5 at match 0.5 give
  // 0.5 - 0.5 = 0, so a scale of 1, where a plain average would give 1.25.
  const float logScale = std::log2(byWidth) * (1.0f - match) + std::log2(byHeight) * match;
  return std::exp2(logScale);
}

float CanvasScaler::currentScaleFactor() const {
  return ScaleFactorFor(
      {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

}  // namespace engine
