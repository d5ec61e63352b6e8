/*
 * Works out what one object adds on a walk down a canvas. Compose joins the parent's world matrix
 * with the object's local pose, and Enter takes the resulting matrix to fold the object's group
 * and mask into the state. Enter changes that state in place, so a caller must keep the parent's
 * copy for the object's siblings.
 */
#include "engine/ui/CanvasWalk.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

bool HasMask(const RectTransform& rect) {
  const RectMask* mask = rect.mask();
  return mask && mask->enabled();
}

Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.xMin(), b.xMin());
  const float y0 = std::max(a.yMin(), b.yMin());
  return Rect::MinMaxRect(x0, y0, std::max(x0, std::min(a.xMax(), b.xMax())),
                          std::max(y0, std::min(a.yMax(), b.yMax())));
}

}  // namespace

Matrix4x4 CanvasWalk::Compose(const Matrix4x4& p, const Transform& t) {
  const Vector3 s = t.localScale();
  const Quaternion q = t.localRotation();
  const Vector3 o = t.localPosition();
  float l[12];  // local 3x4, column-major
  // Without rotation the local 3x3 part is just the scale on its diagonal, which spares the
  // quaternion products.
  if (q.x == 0.0f && q.y == 0.0f && q.z == 0.0f) {
    l[0] = s.x, l[1] = 0, l[2] = 0, l[3] = 0, l[4] = s.y, l[5] = 0, l[6] = 0, l[7] = 0, l[8] = s.z;
  } else {
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    l[0] = (1 - 2 * (yy + zz)) * s.x, l[1] = 2 * (xy + wz) * s.x, l[2] = 2 * (xz - wy) * s.x;
    l[3] = 2 * (xy - wz) * s.y, l[4] = (1 - 2 * (xx + zz)) * s.y, l[5] = 2 * (yz + wx) * s.y;
    l[6] = 2 * (xz + wy) * s.z, l[7] = 2 * (yz - wx) * s.z, l[8] = (1 - 2 * (xx + yy)) * s.z;
  }
  l[9] = o.x, l[10] = o.y, l[11] = o.z;
  Matrix4x4 r;
  for (int c = 0; c < 4; ++c) {
    for (int row = 0; row < 3; ++row) {
      // The parent's translation enters the last column only, as the local matrix's implied bottom
      // row is 0, 0, 0, 1.
      float v = c == 3 ? p.m[12 + row] : 0.0f;
      for (int k = 0; k < 3; ++k) v += p.m[k * 4 + row] * l[c * 3 + k];
      r.m[c * 4 + row] = v;
    }
  }
  r.m[15] = 1.0f;
  return r;
}

Rect CanvasWalk::Enter(const RectTransform& rect, const Matrix4x4& world, Vector2 parentSize,
                       bool root, State& state) {
  if (const CanvasGroup* group = rect.canvasGroup(); group && group->enabled()) {
    // A group multiplies into what it inherits, so 0.5 under 0.5 gives 0.25; one that ignores its
    // parents starts again from its own values.
    state.alpha = group->ignoreParentGroups ? group->alpha : state.alpha * group->alpha;
    state.raycasts =
        group->ignoreParentGroups ? group->blocksRaycasts : state.raycasts && group->blocksRaycasts;
  }
  const Rect r = root ? rect.rect() : rect.RectIn(parentSize);
  if (HasMask(rect)) {
    const Rect bounds = CanvasItem::ScreenBounds(rect.mask()->ClipRect(r), world);
    // The first mask on the way down is taken whole, as there is no earlier clip to intersect
    // with.
    state.clip = state.clipped ? Intersect(state.clip, bounds) : bounds;
    state.clipped = true;
  }
  return r;
}

}  // namespace engine
