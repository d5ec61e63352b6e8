/*
 * Keeps a canvas's drawing list between calls and redoes only the parts that changed. Gather
 * records the object tree as a flat preorder array of nodes, copying whole unchanged subtrees from
 * the previous array; items_, corners_ and itemNodes_ run in parallel, one entry per drawn
 * graphic. Listed must come first: it renews the structure, starts a new listing and refreshes the
 * root, after which Refresh brings single nodes up to date on demand. A node is recomputed when
 * its own values change or when its parent's stamp shows that what it passes down has changed.
 */
#include "engine/ui/CanvasItemCache.h"

#include <cstring>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

constexpr std::uint8_t kShowsGraphic = 1;
// A nested canvas that sorts on its own: the walk stops there.
constexpr std::uint8_t kCut = 2;

// Compares bytes, so a NaN that stays put counts as unchanged, while 0.0 against -0.0 merely costs
// a recompute.
template <class T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Positive when p lies left of the line from a to b, negative when right, zero on it: a (0,0), b
// (2,0), p (1,1) gives 2.
float Cross(Vector2 a, Vector2 b, Vector2 p) {
  return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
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

// The list is current on return, but apart from the root its items may hold old positions until
// Current or Items refreshes them.
const std::vector<CanvasItem>& CanvasItemCache::Listed(const Canvas& canvas) {
  if (!canvas_ || canvas_.get() != &canvas) {
    Gather(canvas, false);
  } else if (!Holds(nodes_.front(), canvas.transform())) {
    Gather(canvas, true);
  }
  // Read only now: a node kept from before is known to be alive once the walk holds.
  if (!ShapesHold()) Gather(canvas, false);
  // Never zero, the mark of a node not compared since gathered.
  if (++listing_ == 0) listing_ = 1;
  RefreshRoot();
  return items_;
}

const CanvasItem& CanvasItemCache::Current(std::size_t item) {
  Refresh(itemNodes_[item]);
  return items_[item];
}

// A point is inside when no two edges see it on opposite sides, whichever way the quad winds, so
// mirrored graphics work and a point on an edge counts. Reads corners_ as they stand, so the item
// must be refreshed before.
bool CanvasItemCache::Hits(std::size_t item, Vector2 p) const {
  const Corners& q = corners_[item];
  bool positive = false;
  bool negative = false;
  for (int i = 0; i < 4; ++i) {
    const float c = Cross(q[i], q[(i + 1) % 4], p);
    positive |= c > 0.0f;
    negative |= c < 0.0f;
    if (positive && negative) return false;
  }
  // Twice the quad's area: a unit square gives 1 + 1 = 2, while one squashed to a line gives 0 and
  // cannot be hit.
  return Cross(q[0], q[1], q[2]) + Cross(q[0], q[2], q[3]) != 0.0f;
}

std::uint8_t CanvasItemCache::ShapeOf(const Graphic* graphic, const Canvas* nested, bool root) {
  std::uint8_t shape = 0;
  if (graphic && graphic->enabled()) shape |= kShowsGraphic;
  if (!root && nested && nested->enabled() && nested->overrideSorting) shape |= kCut;
  return shape;
}

// Slots 0-9 hold the pose, 10-17 the rectangle, 18-21 the group and 22-23 the mask. Those of an
// absent or disabled part stay zero, so switching a group off shows up as a change.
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

void CanvasItemCache::Gather(const Canvas& canvas, bool keep) {
  canvas_ = Ref<Canvas>(const_cast<Canvas*>(&canvas));
  // Swapping makes the last arrays the source to copy from and lets both sets reuse their storage.
  std::swap(nodes_, oldNodes_);
  std::swap(items_, oldItems_);
  std::swap(corners_, oldCorners_);
  if (!keep) oldNodes_.clear();
  nodes_.clear();
  items_.clear();
  corners_.clear();
  itemNodes_.clear();
  nested_.clear();
  Record(canvas.transform(), -1, oldNodes_.empty() ? -1 : 0);
}

bool CanvasItemCache::Holds(const Node& old, const Transform& t) {
  // The tree version first: while it holds, no component left the object and `rect` is alive.
  return old.transform == &t && old.id == t.instanceId() && old.tree == t.treeVersion() &&
         old.rect && old.widgets == old.rect->widgetVersion();
}

// Steps from sibling to sibling, since end is the index just past a node's subtree. The search
// only goes forward: when children A, B, C become C, A, B, C is matched and A and B are recorded
// afresh.
int CanvasItemCache::FindOld(int from, int end, const Transform& child) const {
  for (int at = from; at >= 0 && at < end; at = oldNodes_[static_cast<std::size_t>(at)].end) {
    const Node& old = oldNodes_[static_cast<std::size_t>(at)];
    if (old.transform == &child && old.id == child.instanceId()) return at;
  }
  return -1;
}

void CanvasItemCache::Reuse(int old, int parent) {
  // Indices move with the block: a subtree at old 5 to 7 copied to 3 has shift -2, so its end 8
  // becomes 6 and a child's parent 5 becomes 3.
  const int shift = static_cast<int>(nodes_.size()) - old;
  const int end = oldNodes_[static_cast<std::size_t>(old)].end;
  for (int at = old; at < end; ++at) {
    const std::size_t index = nodes_.size();
    Node& node = nodes_.emplace_back(oldNodes_[static_cast<std::size_t>(at)]);
    node.parent = at == old ? parent : node.parent + shift;
    node.end += shift;
    node.checked = 0;
    if (node.nested) nested_.push_back(index);
    if (node.item < 0) continue;
    items_.push_back(oldItems_[static_cast<std::size_t>(node.item)]);
    corners_.push_back(oldCorners_[static_cast<std::size_t>(node.item)]);
    node.item = static_cast<int>(items_.size()) - 1;
    itemNodes_.push_back(index);
  }
}

void CanvasItemCache::CarryOver(Node& node, const Node& old) {
  node.stale =
      old.stale || old.rect != node.rect || old.graphic != node.graphic || old.shape != node.shape;
  // Stamps travel with the node so that reused children, which remember their parent's stamp, can
  // still be compared.
  node.stamp = old.stamp;
  node.parentStamp = old.parentStamp;
  node.values = old.values;
  node.world = old.world;
  node.size = old.size;
  node.state = old.state;
}

void CanvasItemCache::Record(const Transform& t, int parent, int old) {
  if (old >= 0 && Holds(oldNodes_[static_cast<std::size_t>(old)], t)) {
    Reuse(old, parent);
    return;
  }
  const std::size_t index = nodes_.size();
  const Node* before = old >= 0 ? &oldNodes_[static_cast<std::size_t>(old)] : nullptr;
  // The shape is copied out, since recording children can grow nodes_ and leave the reference
  // dangling.
  const std::uint8_t shape = AddNode(t, parent, before).shape;
  // A cut canvas keeps its node, without item or children, so that ShapesHold can notice when it
  // stops cutting.
  if (!(shape & kCut)) {
    if (shape & kShowsGraphic) AddItem(index, before);
    RecordChildren(t, index, old);
  }
  nodes_[index].end = static_cast<int>(nodes_.size());
}

CanvasItemCache::Node& CanvasItemCache::AddNode(const Transform& t, int parent,
                                                const Node* before) {
  const std::size_t index = nodes_.size();
  Node& node = nodes_.emplace_back();
  node.transform = &t;
  node.id = t.instanceId();
  node.tree = t.treeVersion();
  node.rect = RectTransform::Find(t);
  node.parent = parent;
  if (node.rect) {
    node.graphic = node.rect->graphic();
    node.nested = node.rect->canvas();
    node.widgets = node.rect->widgetVersion();
  }
  node.shape = ShapeOf(node.graphic, node.nested, parent < 0);
  if (node.nested) nested_.push_back(index);
  if (before) CarryOver(node, *before);
  return node;
}

void CanvasItemCache::AddItem(std::size_t index, const Node* before) {
  Node& node = nodes_[index];
  node.item = static_cast<int>(items_.size());
  CanvasItem& item = items_.emplace_back();
  Corners& corners = corners_.emplace_back();
  if (!node.stale) {
    // Not stale means the same shape as before, so the old node has an item to copy.
    item = oldItems_[static_cast<std::size_t>(before->item)];
    corners = oldCorners_[static_cast<std::size_t>(before->item)];
  }
  item.graphic = node.rect->graphic();
  itemNodes_.push_back(index);
}

void CanvasItemCache::RecordChildren(const Transform& t, std::size_t index, int old) {
  const Node* before = old >= 0 ? &oldNodes_[static_cast<std::size_t>(old)] : nullptr;
  int from = before ? old + 1 : -1;
  const int end = before ? before->end : -1;
  for (const Transform* child : t.children()) {
    if (!child->gameObject().activeSelf()) continue;
    const int match = FindOld(from, end, *child);
    if (match >= 0) from = oldNodes_[static_cast<std::size_t>(match)].end;
    Record(*child, static_cast<int>(index), match);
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
      const auto item = static_cast<std::size_t>(node.item);
      items_[item] = {node.rect->graphic(), nullptr,        world,         r,
                      state.alpha,          state.raycasts, state.clipped, state.clip};
      // Corners run round the perimeter, the order that Hits needs for its edges.
      const Vector2 local[4] = {r.min(), {r.xMax(), r.yMin()}, r.max(), {r.xMin(), r.yMax()}};
      for (int i = 0; i < 4; ++i) {
        const Vector3 w = world.MultiplyPoint3x4({local[i].x, local[i].y, 0.0f});
        corners_[item][static_cast<std::size_t>(i)] = {w.x, w.y};
      }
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
  // overrideSorting is a plain field whose writes move no version, so nested canvases are looked
  // at on every listing.
  for (const std::size_t index : nested_) {
    const Node& node = nodes_[index];
    if (ShapeOf(node.graphic, node.nested, node.parent < 0) != node.shape) return false;
  }
  return true;
}

void CanvasItemCache::RefreshRoot() {
  Node& root = nodes_.front();
  // Ends the climb in Refresh, which would otherwise index parent -1.
  root.checked = listing_;
  const Transform& t = *root.transform;
  // Read, the pose has its version move with the next change here or above.
  static_cast<void>(t.position());
  const Values values = ValuesOf(t, root.rect);
  // The canvas's rectangle measures against those above it, which move the layout version.
  if (!root.stale && SameBits(values, root.values) && rootWorld_ == t.worldVersion() &&
      rootLayout_ == RectTransform::layoutVersion())
    return;
  root.values = values;
  // Its children read only what it passes down.
  if (Compute(0) || root.stale) ++root.stamp;
  root.stale = false;
  rootWorld_ = t.worldVersion();
  rootLayout_ = RectTransform::layoutVersion();
}

void CanvasItemCache::Refresh(std::size_t index) {
  Node& node = nodes_[index];
  if (node.checked == listing_) return;
  node.checked = listing_;
  const Node& parent = nodes_[static_cast<std::size_t>(node.parent)];
  // Parent first, so that its stamp is current when compared below.
  Refresh(static_cast<std::size_t>(node.parent));
  const Values values = ValuesOf(*node.transform, node.rect);
  if (!node.stale && node.parentStamp == parent.stamp && SameBits(values, node.values)) return;
  node.values = values;
  // Compute stands left of the || so that it runs even for a stale node. If a parent moves from
  // stamp 3 to 4 but this node's result comes out the same, its own stamp stays and its children
  // need no recompute on its account.
  if (Compute(index) || node.stale) ++node.stamp;
  node.parentStamp = parent.stamp;
  node.stale = false;
}

}  // namespace engine
