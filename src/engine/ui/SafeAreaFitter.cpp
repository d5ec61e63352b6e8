/*
 * Fits a rectangle to the safe area by turning that area into anchors. Update compares it and the
 * screen size with those last applied and refits on a difference.
 */
#include "engine/ui/SafeAreaFitter.h"

#include "engine/platform/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_COMPONENT(SafeAreaFitter)

void SafeAreaFitter::Update() {
  const Rect area = Screen::safeArea();
  const bool same = area.x == applied_.x && area.y == applied_.y && area.width == applied_.width &&
                    area.height == applied_.height;
  if (!same || width_ != Screen::width() || height_ != Screen::height()) Fit();
}

void SafeAreaFitter::Fit() {
  const Rect area = Screen::safeArea();
  width_ = Screen::width();
  height_ = Screen::height();
  applied_ = area;
  // Prevents a division by zero; the recorded size makes Update refit once a real one appears.
  if (width_ <= 0 || height_ <= 0) return;
  const Vector2 screen{static_cast<float>(width_), static_cast<float>(height_)};
  RectTransform& rect = rectTransform();
  rect.SetAnchors({area.xMin() / screen.x, area.yMin() / screen.y},
                  {area.xMax() / screen.x, area.yMax() / screen.y});
  // SetAnchors keeps position and size delta, so both are cleared after it.
  rect.SetSizeDelta(Vector2::zero());
  rect.SetAnchoredPosition(Vector2::zero());
}

}  // namespace engine
