/*
 * Keeps a number within a range and moves the fill and handle anchors to match it. Pointer presses
 * and drags become a 0 to 1 share of the width, then go through SetValue, which clamps, redraws
 * and notifies.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ComponentRegistry.h"

namespace engine {

ENGINE_COMPONENT(Slider)

float Slider::Clamp(float v) const {
  // The limits may be given in either order; std::clamp needs the lower one first.
  const float low = std::min(minValue, maxValue);
  const float high = std::max(minValue, maxValue);
  v = std::clamp(v, low, high);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
  const float clamped = Clamp(v);
  // Compared after clamping, so asking for 12 when already at a maximum of 10 notifies nobody.
  if (clamped == value_) return;
  SetValueWithoutNotify(clamped);
  onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = Clamp(v);
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero below.
  if (maxValue == minValue) return 0.0f;
  return (value_ - minValue) / (maxValue - minValue);
}

void Slider::SetNormalizedValue(float v) {
  SetValue(minValue + (maxValue - minValue) * std::clamp(v, 0.0f, 1.0f));
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const float at = normalizedValue();
  if (fillRect) fillRect->SetAnchorMax({at, fillRect->anchorMax().y});
  if (handleRect) {
    handleRect->SetAnchors({at, handleRect->anchorMin().y}, {at, handleRect->anchorMax().y});
  }
}

void Slider::FollowPointer(const PointerEventData& data) {
  if (!IsInteractable()) return;
  Vector2 local;
  if (!rectTransform().ScreenPointToLocalPoint(data.position, local)) return;
  const Rect area = rectTransform().rect();
  if (area.width <= 0.0f) return;
  // With xMin -50 and width 200, a local x of 0 gives 0.25.
  SetNormalizedValue((local.x - area.xMin()) / area.width);
}

void Slider::OnPointerDown(PointerEventData& data) { FollowPointer(data); }

void Slider::OnDrag(PointerEventData& data) { FollowPointer(data); }

}  // namespace engine
