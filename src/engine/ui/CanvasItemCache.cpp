#include "engine/ui/CanvasItemCache.h"

#include <cstring>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetChanges.h"

namespace engine {
namespace {

constexpr std::uint8_t kShowsGraphic = 1;
// A nested canvas that sorts on its own: the walk stops there.
constexpr std::uint8_t kCut = 2;

template <class T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

bool SameState(const CanvasWalk::State& a, const CanvasWalk::State& b) {
  return SameBits(a.alpha, b.alpha) && a.raycasts == b.raycasts && a.clipped == b.clipped &&
         SameBits(a.clip, b.clip);
}

}  // namespace

const std::vector<CanvasItem>& CanvasItemCache::Items(const Canvas& canvas) {
  Listed(canvas);
  for (const std::size_t node : itemNodes_) Refresh(node);
  return items_;
}

const std::vector<CanvasItem>& CanvasItemCache::Listed(const Canvas& canvas) {
  const bool same = canvas_ && canvas_.get() == &canvas &&
                    treeVersion_ == canvas.transform().treeVersion() &&
                    widgetChanges_ == WidgetChanges::count();
  if (!same || !ShapesHold()) Gather(canvas);
  // Never zero, the mark of a node not compared since gathered.
  if (++listing_ == 0) listing_ = 1;
  RefreshRoot();
  return items_;
}

const CanvasItem& CanvasItemCache::Current(std::size_t item) {
  Refresh(itemNodes_[item]);
  return items_[item];
}

std::uint8_t CanvasItemCache::ShapeOf(const Graphic* graphic, const Canvas* nested, bool root) {
  std::uint8_t shape = 0;
  if (graphic && graphic->enabled()) shape |= kShowsGraphic;
  if (!root && nested && nested->enabled() && nested->overrideSorting) shape |= kCut;
  return shape;
}

CanvasItemCache::Values CanvasItemCache::ValuesOf(const Transform& t, const RectTransform* rect) {
  const Vector3 p = t.localPosition();
  const Quaternion q = t.localRotation();
  const Vector3 s = t.localScale();
  Values v{p.x, p.y, p.z, q.x, q.y, q.z, q.w, s.x, s.y, s.z};
  if (!rect) return v;
  const Vector2 r[4] = {rect->anchorMin(), rect->anchorMax(), rect->pivot(), rect->sizeDelta()};
  for (int i = 0; i < 4; ++i) {
    v[10 + 2 * i] = r[i].x;
    v[11 + 2 * i] = r[i].y;
  }
  if (const CanvasGroup* group = rect->canvasGroup(); group && group->enabled()) {
    v[18] = 1.0f;
    v[19] = group->alpha;
    v[20] = group->blocksRaycasts ? 1.0f : 0.0f;
    v[21] = group->ignoreParentGroups ? 1.0f : 0.0f;
  }
  if (const RectMask* mask = rect->mask(); mask && mask->enabled()) {
    v[22] = 1.0f;
    v[23] = mask->reachAbove;
  }
  return v;
}

void CanvasItemCache::Gather(const Canvas& canvas) {
  canvas_ = Ref<Canvas>(const_cast<Canvas*>(&canvas));
  treeVersion_ = canvas.transform().treeVersion();
  widgetChanges_ = WidgetChanges::count();
  nodes_.clear();
  items_.clear();
  itemNodes_.clear();
  shaped_.clear();
  Record(canvas.transform(), -1);
}

void CanvasItemCache::Record(const Transform& t, int parent) {
  const std::size_t index = nodes_.size();
  Node& node = nodes_.emplace_back();
  node.transform = &t;
  node.rect = RectTransform::Find(t);
  node.parent = parent;
  if (node.rect) {
    node.graphic = node.rect->graphic();
    node.nested = node.rect->canvas();
  }
  node.shape = ShapeOf(node.graphic, node.nested, parent < 0);
  if (node.graphic || node.nested) shaped_.push_back(index);
  if (node.shape & kCut) return;
  if (node.shape & kShowsGraphic) {
    node.item = static_cast<int>(items_.size());
    items_.emplace_back().graphic = node.rect->graphic();
    itemNodes_.push_back(index);
  }
  for (const Transform* child : t.children()) {
    if (child->gameObject().activeSelf()) Record(*child, static_cast<int>(index));
  }
}

bool CanvasItemCache::Compute(std::size_t index) {
  Node& node = nodes_[index];
  const Node* parent = node.parent < 0 ? nullptr : &nodes_[static_cast<std::size_t>(node.parent)];
  const Matrix4x4 world = parent ? CanvasWalk::Compose(parent->world, *node.transform)
                                 : node.transform->localToWorldMatrix();
  CanvasWalk::State state = parent ? parent->state : CanvasWalk::State{};
  Vector2 size = Vector2::zero();
  if (node.rect) {
    const Rect r = CanvasWalk::Enter(*node.rect, world, parent ? parent->size : Vector2::zero(),
                                     !parent, state);
    size = r.size();
    if (node.item >= 0) {
      items_[static_cast<std::size_t>(node.item)] = {
          node.rect->graphic(), nullptr,        world,         r,
          state.alpha,          state.raycasts, state.clipped, state.clip};
    }
  }
  const bool changed =
      !SameBits(world, node.world) || !SameBits(size, node.size) || !SameState(state, node.state);
  node.world = world;
  node.size = size;
  node.state = state;
  return changed;
}

bool CanvasItemCache::ShapesHold() const {
  for (const std::size_t index : shaped_) {
    const Node& node = nodes_[index];
    if (ShapeOf(node.graphic, node.nested, node.parent < 0) != node.shape) return false;
  }
  return true;
}

void CanvasItemCache::RefreshRoot() {
  Node& root = nodes_.front();
  root.values = ValuesOf(*root.transform, root.rect);
  // Its children read only what it passes down.
  if (Compute(0) || root.stale) ++root.stamp;
  root.stale = false;
  root.checked = listing_;
}

void CanvasItemCache::Refresh(std::size_t index) {
  Node& node = nodes_[index];
  if (node.checked == listing_) return;
  node.checked = listing_;
  const Node& parent = nodes_[static_cast<std::size_t>(node.parent)];
  Refresh(static_cast<std::size_t>(node.parent));
  const Values values = ValuesOf(*node.transform, node.rect);
  if (!node.stale && node.parentStamp == parent.stamp && SameBits(values, node.values)) return;
  node.values = values;
  if (Compute(index) || node.stale) ++node.stamp;
  node.parentStamp = parent.stamp;
  node.stale = false;
}

}  // namespace engine
