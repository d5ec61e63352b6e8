#pragma once
#include "engine/core/EnumNames.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIEvent.h"

namespace engine {

enum class MovementType { Unrestricted, Elastic, Clamped };
ENGINE_ENUM_NAMES(MovementType, {{MovementType::Unrestricted, "Unrestricted"},
                                 {MovementType::Elastic, "Elastic"},
                                 {MovementType::Clamped, "Clamped"}})

// Moves its content under a viewport by dragging. After a release the content glides on with
// its velocity (inertia, slowing by the deceleration rate per second) and an elastic view
// springs back when the content was pulled past its bounds. Runs on real time.
class ScrollRect : public UIBehaviour,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
 public:
  Ref<RectTransform> content;
  // Its own rectangle when not set.
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  // Seconds the spring back takes, roughly.
  float elasticity = 0.1f;
  bool inertia = true;
  // Share of the velocity left after one second.
  float decelerationRate = 0.135f;
  UIEvent<Vector2> onValueChanged;
  UIEvent<PointerEventData&> onBeginDrag;
  UIEvent<PointerEventData&> onEndDrag;

  static void Describe(Fields& f) {
    f("content", &ScrollRect::content);
    f("viewport", &ScrollRect::viewport);
    f("horizontal", &ScrollRect::horizontal);
    f("vertical", &ScrollRect::vertical);
    f("movementType", &ScrollRect::movementType);
    f("elasticity", &ScrollRect::elasticity);
    f("inertia", &ScrollRect::inertia);
    f("decelerationRate", &ScrollRect::decelerationRate);
  }

  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 value) { velocity_ = value; }
  void StopMovement() { velocity_ = Vector2::zero(); }
  bool isDragging() const { return dragging_; }

  // 0 shows the content's left (bottom) end, 1 its right (top) end.
  Vector2 normalizedPosition() const;
  void SetNormalizedPosition(Vector2 value);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;

 protected:
  void LateUpdate() override;

 private:
  struct Bounds {
    Vector2 min;
    Vector2 max;
    Vector2 size() const { return max - min; }
  };

  RectTransform& viewRect() const;
  Bounds viewBounds() const;
  Bounds contentBounds() const;
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 position);
  void SetNormalizedPosition(float value, int axis);
  static float RubberDelta(float overStretching, float viewSize);

  Vector2 velocity_;
  bool dragging_ = false;
  Vector2 pointerStartLocal_;
  Vector2 contentStartPosition_;
  Vector2 previousPosition_;
  bool havePrevious_ = false;
};

}  // namespace engine
