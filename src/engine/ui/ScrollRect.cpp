/*
 * Scrolls a content rectangle within a view by moving the content's position. Drag events place
 * the content relative to where the drag began, and LateUpdate does the rest: it springs back or
 * glides when no drag is on, measures velocity during one, and reports changed positions. Both
 * paths use CalculateOffset, which compares the content's bounds with the view's, in the view's
 * local space.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

ENGINE_COMPONENT(ScrollRect)

RectTransform& ScrollRect::viewRect() const { return viewport ? *viewport : rectTransform(); }

ScrollRect::Bounds ScrollRect::viewBounds() const {
  const Rect r = viewRect().rect();
  return {r.min(), r.max()};
}

ScrollRect::Bounds ScrollRect::contentBounds() const {
  if (!content) return {};
  const Transform& view = viewRect().transform();
  Vector2 low{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
  Vector2 high = low * -1.0f;
  for (const Vector3& corner : content->GetWorldCorners()) {
    const Vector3 p = view.InverseTransformPoint(corner);
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  }
  // Content smaller than the view counts as filling it, placed by its pivot.
  const Bounds v = viewBounds();
  const Vector2 pivot = content->pivot();
  for (int axis = 0; axis < 2; ++axis) {
    const float excess = v.size()[axis] - (high[axis] - low[axis]);
    // In a view 400 high, content 300 high with pivot 1 has an excess of 100, all added below, so
    // top-aligned content rests at the top.
    if (excess > 0.0f) {
      low[axis] -= excess * pivot[axis];
      high[axis] += excess * (1.0f - pivot[axis]);
    }
  }
  return {low, high};
}

// Returns the move that would bring the content, once shifted by delta, back over the view's
// edges; zero means no gap. With the view at 0 to 100 and content at 10 to 210, the low edge
// leaves a gap and the result is -10. The low edge is tested first, so it wins if both have gaps.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted || !content) return offset;
  const Bounds v = viewBounds();
  Bounds c = contentBounds();
  const bool moves[2] = {horizontal, vertical};
  for (int axis = 0; axis < 2; ++axis) {
    if (!moves[axis]) continue;
    const float low = c.min[axis] + delta[axis];
    const float high = c.max[axis] + delta[axis];
    const float fromLow = v.min[axis] - low;
    const float fromHigh = v.max[axis] - high;
    if (fromLow < -0.001f) {
      offset[axis] = fromLow;
    } else if (fromHigh > 0.001f) {
      offset[axis] = fromHigh;
    }
  }
  return offset;
}

float ScrollRect::RubberDelta(float over, float viewSize) {
  if (viewSize <= 0.0f) return 0.0f;
  // Grows ever more slowly and stays below the view size: 100 past the edge of a view 100 long
  // gives about 35.5.
  return (1.0f - 1.0f / (std::abs(over) * 0.55f / viewSize + 1.0f)) * viewSize * Mathf::Sign(over);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  const Vector2 now = content->anchoredPosition();
  if (!horizontal) position.x = now.x;
  if (!vertical) position.y = now.y;
  if (position.x != now.x || position.y != now.y) content->SetAnchoredPosition(position);
}

Vector2 ScrollRect::normalizedPosition() const {
  const Bounds v = viewBounds();
  const Bounds c = contentBounds();
  Vector2 result;
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = c.size()[axis] - v.size()[axis];
    // contentBounds() widens small content to the view, so nothing is hidden then and a division
    // by zero must be avoided.
    if (hidden <= 0.0f) {
      result[axis] = v.min[axis] > c.min[axis] + 0.001f ? 1.0f : 0.0f;
    } else {
      result[axis] = (v.min[axis] - c.min[axis]) / hidden;
    }
  }
  return result;
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
  SetNormalizedPosition(value.x, 0);
  SetNormalizedPosition(value.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  if (!content) return;
  const Bounds v = viewBounds();
  const Bounds c = contentBounds();
  const float hidden = c.size()[axis] - v.size()[axis];
  // 0 lines up the low edges and 1 the high ones: with the view's low edge at 0 and 200 hidden,
  // 0.25 puts the content's low edge at -50.
  const float wantedMin = v.min[axis] - value * hidden;
  Vector3 local = content->transform().localPosition();
  const float moved = local[axis] + wantedMin - c.min[axis];
  if (std::abs(local[axis] - moved) > 0.01f) {
    local[axis] = moved;
    content->transform().SetLocalPosition(local);
    velocity_[axis] = 0.0f;
  }
}

// A press stops a running glide at once, even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = Vector2::zero(); }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  if (!content) return;
  if (!viewRect().ScreenPointToLocalPoint(data.position, pointerStartLocal_)) return;
  contentStartPosition_ = content->anchoredPosition();
  dragging_ = true;
  onBeginDrag.Invoke(data);
}

void ScrollRect::OnDrag(PointerEventData& data) {
  if (!dragging_ || !content) return;
  Vector2 local;
  if (!viewRect().ScreenPointToLocalPoint(data.position, local)) return;
  // Measured from the start of the drag, not from the last event, so rounding and edge corrections
  // do not add up.
  Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
  const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
  // First puts the content exactly at the edge; the elastic branch then lets it back out by the
  // damped distance. Pulled 100 too far in a view 100 long, it shows about 35.5 past the edge.
  position = position + offset;
  if (movementType == MovementType::Elastic) {
    const Bounds v = viewBounds();
    for (int axis = 0; axis < 2; ++axis) {
      if (offset[axis] != 0.0f) position[axis] -= RubberDelta(offset[axis], v.size()[axis]);
    }
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
  if (!dragging_) return;
  dragging_ = false;
  onEndDrag.Invoke(data);
}

void ScrollRect::LateUpdate() {
  if (!content) return;
  const float dt = Time::unscaledDeltaTime();
  const Vector2 offset = CalculateOffset(Vector2::zero());
  if (!dragging_ && dt > 0.0f && (offset != Vector2::zero() || velocity_ != Vector2::zero())) {
    Vector2 position = content->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
        float speed = velocity_[axis];
        // SmoothDamp updates speed in place, so the spring carries on from the velocity the drag
        // left.
        position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed,
                                           elasticity, Mathf::Infinity, dt);
        if (std::abs(speed) < 1.0f) speed = 0.0f;
        velocity_[axis] = speed;
      } else if (inertia) {
        // The rate is the share of velocity left after one second, so the slowdown does not depend
        // on the frame rate.
        velocity_[axis] *= std::pow(decelerationRate, dt);
        if (std::abs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
        position[axis] += velocity_[axis] * dt;
      } else {
        velocity_[axis] = 0.0f;
      }
    }
    if (movementType == MovementType::Clamped) {
      // Checks the position about to be set, so a glide ends at the edge without a frame beyond
      // it.
      position = position + CalculateOffset(position - content->anchoredPosition());
    }
    SetContentAnchoredPosition(position);
  }
  const Vector2 now = content->anchoredPosition();
  if (dragging_ && inertia && dt > 0.0f && havePrevious_) {
    const Vector2 measured = (now - previousPosition_) / dt;
    // Blends towards the measured speed, so one uneven frame does not decide the glide: a frame of
    // 0.02 seconds moves it a fifth of the way.
    velocity_ = Vector2::Lerp(velocity_, measured, dt * 10.0f);
  }
  // The first pass with content only records its position, so no change is reported then.
  if (havePrevious_ && (now.x != previousPosition_.x || now.y != previousPosition_.y)) {
    onValueChanged.Invoke(normalizedPosition());
  }
  previousPosition_ = now;
  havePrevious_ = true;
}

}  // namespace engine
