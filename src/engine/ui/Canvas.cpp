/*
 * Turns a tree of interface objects into a flat drawing list, and decides which canvases head such
 * lists and in what order. Enabled canvases put themselves in one shared list, from which
 * ListSortedCanvases picks those that sort on their own; Collect then walks one canvas's tree,
 * parents before children, and stops at nested canvases that sort themselves. FitScreen runs on
 * enabling and on each Update to keep a root canvas matched to the screen. Whether a canvas is a
 * root is remembered in rootSeen_ until a widget or the chain of objects above changes.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/StaticState.h"
#include "engine/platform/Screen.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetChanges.h"

namespace engine {

ENGINE_COMPONENT(Canvas)

namespace {

// The list is created once and not freed, so a canvas switched off late in shutdown still finds
// it; the StaticState callback only empties it.
std::vector<Canvas*>& Enabled() {
  static std::vector<Canvas*>* list = [] {
    auto* made = new std::vector<Canvas*>();
    StaticState::Register([made] { made->clear(); });
    return made;
  }();
  return *list;
}

// State comes in by value, so what one object adds reaches its descendants but not its siblings.
void Walk(const Transform& t, const Matrix4x4& world, Vector2 parentSize, CanvasWalk::State state,
          bool root, bool particles, std::vector<CanvasItem>& out) {
  Vector2 size = parentSize;
  if (const RectTransform* rect = RectTransform::Find(t)) {
    const Canvas* nested = rect->canvas();
    // The canvas being collected is exempt, or one that overrides sorting would yield nothing
    // itself.
    if (!root && nested && nested->enabled() && nested->overrideSorting) return;
    const Rect r = CanvasWalk::Enter(*rect, world, parentSize, root, state);
    size = r.size();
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
    Walk(*child, CanvasWalk::Compose(world, *child), size, state, false, particles, out);
  }
}

}  // namespace

Rect CanvasItem::ScreenBounds(const Rect& local, const Matrix4x4& world) {
  Vector2 lo{3.4e38f, 3.4e38f};
  Vector2 hi{-3.4e38f, -3.4e38f};
  // All four corners count, because rotation can make any of them the outermost: a box from
  // (-1,-1) to (1,1) turned by 45 degrees spans about -1.41 to 1.41 both ways.
  for (Vector2 corner : {local.min(), local.max(), Vector2{local.xMin(), local.yMax()},
                         Vector2{local.xMax(), local.yMin()}}) {
    const Vector3 p = world.MultiplyPoint3x4({corner.x, corner.y, 0.0f});
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

bool Canvas::SameObjectsAbove() const {
  std::size_t i = 0;
  for (Transform* t = transform().parent().get(); t; t = t->parent().get(), ++i) {
    // Ids are compared, not pointers, and a chain that grew or shrank fails too: with two ids
    // recorded, a single matching parent leaves i at 1.
    if (i == rootSeen_.above.size() || rootSeen_.above[i] != t->instanceId()) return false;
  }
  return i == rootSeen_.above.size();
}

bool Canvas::isRootCanvas() const {
  // While on, everything above is active, so a canvas above switched on or off is noted.
  if (isActiveAndEnabled() && rootSeen_.valid && rootSeen_.widgets == WidgetChanges::count() &&
      SameObjectsAbove())
    return rootSeen_.root;
  rootSeen_.above.clear();
  rootSeen_.root = true;
  for (Transform* t = transform().parent().get(); t; t = t->parent().get()) {
    rootSeen_.above.push_back(t->instanceId());
    const RectTransform* rect = RectTransform::Find(*t);
    // No early exit here: the whole chain has to be recorded for SameObjectsAbove to compare.
    if (rect && rect->canvas() && rect->canvas()->enabled()) rootSeen_.root = false;
  }
  rootSeen_.widgets = WidgetChanges::count();
  rootSeen_.valid = true;
  return rootSeen_.root;
}

Canvas& Canvas::rootCanvas() {
  Canvas* root = this;
  for (Transform* t = transform().parent().get(); t; t = t->parent().get()) {
    const RectTransform* rect = RectTransform::Find(*t);
    // Each enabled canvas higher up replaces the last, so the topmost wins.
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
  const CanvasScaler* scaler = rect ? rect->scaler() : nullptr;
  return scaler && scaler->enabled() ? scaler->currentScaleFactor() : 1.0f;
}

void Canvas::FitScreen() {
  if (!isRootCanvas()) return;
  const float scale = scaleFactor();
  const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  RectTransform& rect = rectTransform();
  rect.SetAnchors(Vector2::zero(), Vector2::zero());
  rect.SetPivot({0.5f, 0.5f});
  // With both anchors at zero the size delta is the size itself: a 1920x1080 screen at scale 2
  // gives 960x540, which the local scale brings back to full screen pixels.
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
  ListSortedCanvases(sorted);
  return sorted;
}

void Canvas::ListSortedCanvases(std::vector<Canvas*>& out) {
  out.clear();
  for (Canvas* canvas : Enabled()) {
    if (canvas->sortsOnItsOwn()) out.push_back(canvas);
  }
  // An insertion sort keeps equal orders as listed, like a stable sort, without the buffer one
  // allocates; there are a handful of canvases.
  for (std::size_t i = 1; i < out.size(); ++i) {
    Canvas* const moving = out[i];
    std::size_t at = i;
    // Strictly greater, so ties stay put: orders 5, 1, 5 become 1, 5, 5 with the first 5 still
    // ahead.
    for (; at > 0 && out[at - 1]->sortingOrder > moving->sortingOrder; --at) out[at] = out[at - 1];
    out[at] = moving;
  }
}

void Canvas::OnEnable() {
  // A nested canvas switched on cuts the walk of the canvas above.
  NoteWidgetChange();
  Enabled().push_back(this);
  FitScreen();
}

void Canvas::OnDisable() {
  NoteWidgetChange();
  auto& list = Enabled();
  // Does nothing when the list was already emptied.
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

}  // namespace engine
