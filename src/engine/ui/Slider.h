#pragma once
#include "engine/scene/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A value in a range, set by code or by pressing and dragging along the slider's rectangle
// (left to right). The fill rectangle's right anchor follows the value, and the knob (handle)
// rectangle's anchors stand at the value, so the knob sits at the end of the fill.
class Slider : public Selectable,
               public PointerDownHandler,
               public InitializePotentialDragHandler,
               public DragHandler {
 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  UIEvent<float> onValueChanged;

  static void Describe(Fields& f) {
    Selectable::Describe(f);
    f("minValue", &Slider::minValue);
    f("maxValue", &Slider::maxValue);
    f("wholeNumbers", &Slider::wholeNumbers);
    f("value", &Slider::value_);
    f("fillRect", &Slider::fillRect);
    f("handleRect", &Slider::handleRect);
  }

  float value() const { return value_; }
  // Clamped into the range (and rounded with whole numbers); listeners hear of changes only.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float normalizedValue() const;
  void SetNormalizedValue(float value);

  void OnPointerDown(PointerEventData& data) override;
  void OnInitializePotentialDrag(PointerEventData& data) override { data.useDragThreshold = false; }
  void OnDrag(PointerEventData& data) override;

 protected:
  void OnEnable() override;

 private:
  float Clamp(float value) const;
  void FollowPointer(const PointerEventData& data);
  void UpdateVisuals();

  float value_ = 0.0f;
};

}  // namespace engine
