#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/StaticState.h"
#include "engine/platform/Screen.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_COMPONENT(Canvas)

namespace {

std::vector<Canvas*>& Enabled() {
  static std::vector<Canvas*>* list = [] {
    auto* made = new std::vector<Canvas*>();
    StaticState::Register([made] { made->clear(); });
    return made;
  }();
  return *list;
}

// parent * TRS for affine matrices, without the general 4x4 product.
Matrix4x4 Compose(const Matrix4x4& p, const Transform& t) {
  const Vector3 s = t.localScale();
  const Quaternion q = t.localRotation();
  const Vector3 o = t.localPosition();
  float l[12];  // local 3x4, column-major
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
      float v = c == 3 ? p.m[12 + row] : 0.0f;
      for (int k = 0; k < 3; ++k) v += p.m[k * 4 + row] * l[c * 3 + k];
      r.m[c * 4 + row] = v;
    }
  }
  r.m[15] = 1.0f;
  return r;
}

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

// What the walk carries down the tree.
struct WalkState {
  float alpha = 1.0f;
  bool raycasts = true;
  bool clipped = false;
  Rect clip;
};

void Walk(const Transform& t, const Matrix4x4& world, Vector2 parentSize, WalkState state,
          bool root, bool particles, std::vector<CanvasItem>& out) {
  Vector2 size = parentSize;
  if (const RectTransform* rect = RectTransform::Find(t)) {
    const Canvas* nested = rect->canvas();
    if (!root && nested && nested->enabled() && nested->overrideSorting) return;
    if (const CanvasGroup* group = rect->canvasGroup(); group && group->enabled()) {
      state.alpha = group->ignoreParentGroups ? group->alpha : state.alpha * group->alpha;
      state.raycasts = group->ignoreParentGroups ? group->blocksRaycasts
                                                 : state.raycasts && group->blocksRaycasts;
    }
    const Rect r = root ? rect->rect() : rect->RectIn(parentSize);
    size = r.size();
    if (HasMask(*rect)) {
      const Rect bounds = CanvasItem::ScreenBounds(rect->mask()->ClipRect(r), world);
      state.clip = state.clipped ? Intersect(state.clip, bounds) : bounds;
      state.clipped = true;
    }
    if (Graphic* graphic = rect->graphic(); graphic && graphic->enabled()) {
      out.push_back(
          {graphic, nullptr, world, r, state.alpha, state.raycasts, state.clipped, state.clip});
    }
  } else {
    // Rectangles below a plain object measure against nothing, as RectTransform::rect does.
    size = Vector2::zero();
  }
  if (particles) {
    if (const Ref<ParticleSystem> system = t.gameObject().GetComponent<ParticleSystem>();
        system && system->enabled()) {
      out.push_back(
          {nullptr, system.get(), world, Rect{}, state.alpha, false, state.clipped, state.clip});
    }
  }
  for (const Transform* child : t.children()) {
    if (!child->gameObject().activeSelf()) continue;
    Walk(*child, Compose(world, *child), size, state, false, particles, out);
  }
}

}  // namespace

Rect CanvasItem::ScreenBounds(const Rect& local, const Matrix4x4& world) {
  Vector2 lo{3.4e38f, 3.4e38f};
  Vector2 hi{-3.4e38f, -3.4e38f};
  for (Vector2 corner : {local.min(), local.max(), Vector2{local.xMin(), local.yMax()},
                         Vector2{local.xMax(), local.yMin()}}) {
    const Vector3 p = world.MultiplyPoint3x4({corner.x, corner.y, 0.0f});
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

bool Canvas::isRootCanvas() const {
  for (Transform* t = transform().parent().get(); t; t = t->parent().get()) {
    const RectTransform* rect = RectTransform::Find(*t);
    if (rect && rect->canvas() && rect->canvas()->enabled()) return false;
  }
  return true;
}

Canvas& Canvas::rootCanvas() {
  Canvas* root = this;
  for (Transform* t = transform().parent().get(); t; t = t->parent().get()) {
    const RectTransform* rect = RectTransform::Find(*t);
    if (rect && rect->canvas() && rect->canvas()->enabled()) root = rect->canvas();
  }
  return *root;
}

bool Canvas::sortsOnItsOwn() const { return overrideSorting || isRootCanvas(); }

int Canvas::effectiveSortingOrder() {
  return sortsOnItsOwn() ? sortingOrder : rootCanvas().sortingOrder;
}

float Canvas::scaleFactor() const {
  const RectTransform* rect = RectTransform::Find(transform());
  const CanvasScaler* scaler = nullptr;
  for (const UIBehaviour* b : rect ? rect->behaviours() : std::vector<UIBehaviour*>{}) {
    if ((scaler = dynamic_cast<const CanvasScaler*>(b))) break;
  }
  return scaler && scaler->enabled() ? scaler->currentScaleFactor() : 1.0f;
}

void Canvas::FitScreen() {
  if (!isRootCanvas()) return;
  const float scale = scaleFactor();
  const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  RectTransform& rect = rectTransform();
  rect.SetAnchors(Vector2::zero(), Vector2::zero());
  rect.SetPivot({0.5f, 0.5f});
  rect.SetSizeDelta(screen / scale);
  transform().SetPosition({screen.x / 2.0f, screen.y / 2.0f, 0.0f});
  transform().SetLocalScale({scale, scale, 1.0f});
}

void Canvas::Collect(std::vector<CanvasItem>& out, bool particles) const {
  const Transform& root = transform();
  Walk(root, root.localToWorldMatrix(), Vector2::zero(), {}, true, particles, out);
}

std::vector<Canvas*> Canvas::SortedCanvases() {
  std::vector<Canvas*> sorted;
  for (Canvas* canvas : Enabled()) {
    if (canvas->sortsOnItsOwn()) sorted.push_back(canvas);
  }
  std::stable_sort(sorted.begin(), sorted.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder < b->sortingOrder;
  });
  return sorted;
}

void Canvas::OnEnable() {
  Enabled().push_back(this);
  FitScreen();
}

void Canvas::OnDisable() {
  auto& list = Enabled();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

}  // namespace engine
