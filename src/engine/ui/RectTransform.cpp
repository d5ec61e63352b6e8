/*
 * Places interface rectangles by writing their Transform's local position; the anchored position
 * is not stored but worked out on each read, as the local position less the anchor point in the
 * parent's rectangle. Edits to anchors, pivot or size go through Change, which saves the affected
 * anchored positions, makes the edit, moves the shared layout version and writes the positions
 * back. Sizes and parent lookups are kept beside version numbers and measured again when those
 * differ. Attach and Detach maintain direct pointers to the object's interface components and note
 * each change up the tree.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <utility>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/WidgetChanges.h"

namespace engine {

ENGINE_COMPONENT(RectTransform)

namespace {

bool Stretched(Vector2 min, Vector2 max) { return min.x != max.x || min.y != max.y; }

bool Same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }

Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

}  // namespace

RectTransform& RectTransform::Of(SceneObject& object) {
  if (RectTransform* found = Find(object.transform())) return *found;
  return *object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::Find(const Transform& transform) {
  // The class is final and its type information is emitted once, with its key function, so one
  // address compare tells it apart. A dynamic_cast (or a type_info ==) compares type names, and
  // this runs for every object of every raycast and canvas walk.
  static const std::type_info* const kRect = &typeid(RectTransform);
  for (const auto& component : transform.gameObject().components()) {
    if (&typeid(*component) == kRect) return static_cast<RectTransform*>(component.get());
  }
  return nullptr;
}

void RectTransform::Awake() {
  // Fields loaded or copied in before waking bypass the setters.
  ++layoutVersion_;
  // Needs the anchors and pivot already loaded, since the anchor point is worked out from them.
  // Resetting to kUnset afterwards means a later copy of the fields leaves the position to the
  // Transform.
  if (templatePosition_.x != kUnset) {
    SetAnchoredPosition(templatePosition_);
    templatePosition_ = {kUnset, kUnset};
  }
}

void RectTransform::OnEnable() { NoteWidgetChange(); }

void RectTransform::OnDisable() { NoteWidgetChange(); }

void RectTransform::NoteWidgetChange() {
  WidgetChanges::Note();
  // Plain objects between rectangles pass it on: their children are walked all the same.
  for (const Transform* t = &transform(); t; t = t->parent().get()) {
    if (RectTransform* rect = Find(*t)) ++rect->widgetVersion_;
  }
}

RectTransform* RectTransform::parentRect() const {
  // Taking this transform off the parent seen last, like adding or removing one of the parent's
  // components, moves the parent's tree version: while it holds, the parent and its rectangle
  // are the ones seen. Asking the transform makes a handle, whose count changes cost more.
  const Transform* seen = parentSeen_.get();
  if (seen && seen->treeVersion() == parentSeenVersion_) return parentSeenRect_;
  const Transform* parent = transform().parent().get();
  // A root is not remembered, so it asks its transform each time; a parent without a RectTransform
  // is remembered, as a null rectangle.
  if (!parent) return nullptr;
  parentSeen_ = Ref<const Transform>(parent);
  parentSeenVersion_ = parent->treeVersion();
  parentSeenRect_ = Find(*parent);
  return parentSeenRect_;
}

Vector2 RectTransform::parentSize() const {
  const RectTransform* parent = parentRect();
  return parent ? parent->size() : Vector2::zero();
}

Vector2 RectTransform::size() const {
  const Transform& own = transform();
  // Once the world pose is read, its version moves with any new parent here or further up.
  static_cast<void>(own.position());
  // The layout version is shared by all rectangles, so an edit to any of them makes each one
  // measure again on its next read. parentSize() asks the parent's own size(), so a walk up ends
  // at the first rectangle whose kept size still holds.
  if (sizeSeenLayout_ != layoutVersion_ || sizeSeenWorld_ != own.worldVersion()) {
    sizeSeen_ = Mul(parentSize(), anchorMax_ - anchorMin_) + sizeDelta_;
    sizeSeenLayout_ = layoutVersion_;
    sizeSeenWorld_ = own.worldVersion();
  }
  return sizeSeen_;
}

Rect RectTransform::rect() const { return RectIn(parentSize()); }

Rect RectTransform::RectIn(Vector2 parentSize) const {
  // Anchors are fractions of the parent and the size delta is added on top: in a parent 400 wide,
  // anchors 0 to 1 with delta -20 give 380, while equal anchors give the delta alone.
  const Vector2 s = Mul(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
  return Rect(Vector2{-pivot_.x * s.x, -pivot_.y * s.y}, s);
}

// The point in the parent's local space from which the anchored position is measured; between
// split anchors the pivot picks the spot. For a parent 400 wide with its pivot at 0.5, anchors 0
// and 1 and an own pivot of 0.25 give -200 + 400 * 0.25 = -100. Without a parent rectangle it is
// the origin.
Vector2 RectTransform::anchorReference() const {
  const RectTransform* parent = parentRect();
  if (!parent) return Vector2::zero();
  const Rect area = parent->rect();
  const Vector2 anchor = anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_);
  return area.position() + Mul(area.size(), anchor);
}

Vector2 RectTransform::anchoredPosition() const {
  const Vector3 local = transform().localPosition();
  return Vector2{local.x, local.y} - anchorReference();
}

Vector3 RectTransform::anchoredPosition3D() const {
  const Vector2 p = anchoredPosition();
  return {p.x, p.y, transform().localPosition().z};
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
  const Vector2 at = anchorReference() + value;
  transform().SetLocalPosition({at.x, at.y, transform().localPosition().z});
}

void RectTransform::SetAnchoredPosition3D(Vector3 value) {
  const Vector2 at = anchorReference() + Vector2{value.x, value.y};
  transform().SetLocalPosition({at.x, at.y, value.z});
}

// The offsets run from the anchors to the rectangle's matching corners. With position 0, size
// delta 100 and pivot 0.5 on an axis, offsetMin is -50 and offsetMax is 50.
Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Mul(sizeDelta_, pivot_); }

Vector2 RectTransform::offsetMax() const {
  return anchoredPosition() + Mul(sizeDelta_, Vector2::one() - pivot_);
}

// Children without a rectangle are skipped with all below them: parentRect() looks just one level
// up, so rectangles under a plain object do not depend on this one's size.
void RectTransform::SnapshotChildren(std::vector<std::pair<RectTransform*, Vector2>>& out) const {
  const Transform& own = transform();
  for (int i = 0; i < own.childCount(); ++i) {
    RectTransform* child = Find(*own.GetChild(i));
    if (!child) continue;
    out.emplace_back(child, child->anchoredPosition());
    // A stretched child changes size with us, which moves its own children's anchor points.
    if (Stretched(child->anchorMin_, child->anchorMax_)) child->SnapshotChildren(out);
  }
}

template <class F>
void RectTransform::Change(F&& change) {
  std::vector<std::pair<RectTransform*, Vector2>> children;
  // Must be read before the edit, as the snapshot must: afterwards the same local positions would
  // be measured from moved anchor points and give other values.
  const Vector2 own = anchoredPosition();
  SnapshotChildren(children);
  change();
  // Has to move before the positions are written back. Anchor points below a stretched child are
  // found through size(), which would otherwise still return the size from before the edit.
  ++layoutVersion_;
  SetAnchoredPosition(own);
  for (const auto& [child, position] : children) child->SetAnchoredPosition(position);
}

void RectTransform::SetAnchorMin(Vector2 value) {
  if (Same(value, anchorMin_)) return;
  Change([&] { anchorMin_ = value; });
}

void RectTransform::SetAnchorMax(Vector2 value) {
  if (Same(value, anchorMax_)) return;
  Change([&] { anchorMax_ = value; });
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  if (Same(min, anchorMin_) && Same(max, anchorMax_)) return;
  Change([&] {
    anchorMin_ = min;
    anchorMax_ = max;
  });
}

void RectTransform::SetPivot(Vector2 value) {
  if (Same(value, pivot_)) return;
  Change([&] { pivot_ = value; });
}

void RectTransform::SetSizeDelta(Vector2 value) {
  if (Same(value, sizeDelta_)) return;
  Change([&] { sizeDelta_ = value; });
}

void RectTransform::SetOffsetMin(Vector2 value) {
  const Vector2 shift = value - offsetMin();
  // Moves the low corner and leaves the high one. With position 0, size delta 100 and pivot 0.5,
  // going from -50 to -40 is a shift of 10: the position becomes 5 and the size 90, so offsetMax
  // stays 50.
  const Vector2 position = anchoredPosition() + Mul(shift, Vector2::one() - pivot_);
  SetSizeDelta(sizeDelta_ - shift);
  SetAnchoredPosition(position);
}

void RectTransform::SetOffsetMax(Vector2 value) {
  const Vector2 shift = value - offsetMax();
  // The mirror case: the size grows by the shift and the pivot moves by its own share of it, which
  // keeps offsetMin in place.
  const Vector2 position = anchoredPosition() + Mul(shift, pivot_);
  SetSizeDelta(sizeDelta_ + shift);
  SetAnchoredPosition(position);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float value) {
  const int i = static_cast<int>(axis);
  Vector2 delta = sizeDelta_;
  // In a parent 400 wide with anchors 0 to 1, a wanted width of 300 gives a delta of -100. The
  // result holds for the parent's present size; stretched anchors will follow later changes of it.
  delta[i] = value - parentSize()[i] * (anchorMax_[i] - anchorMin_[i]);
  SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float value) {
  const int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  const bool far = edge == Edge::Top || edge == Edge::Right;
  Vector2 min = anchorMin_;
  Vector2 max = anchorMax_;
  min[i] = far ? 1.0f : 0.0f;
  max[i] = min[i];
  Vector2 delta = sizeDelta_;
  delta[i] = value;
  Vector2 position = anchoredPosition();
  // The anchored position is that of the pivot, so its distance from the near side is added to the
  // inset. At the right edge, inset 10, size 80 and pivot 0.5 give -10 - 40 = -50; at the left
  // edge they give 50. The other axis keeps its anchors, size and position.
  position[i] = far ? -inset - value * (1.0f - pivot_[i]) : inset + value * pivot_[i];
  Change([&] {
    anchorMin_ = min;
    anchorMax_ = max;
    sizeDelta_ = delta;
  });
  // Change has just restored the old anchored position, so the new one can be set only after it.
  SetAnchoredPosition(position);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  const Rect r = rect();
  return {Vector3{r.xMin(), r.yMin(), 0.0f}, Vector3{r.xMin(), r.yMax(), 0.0f},
          Vector3{r.xMax(), r.yMax(), 0.0f}, Vector3{r.xMax(), r.yMin(), 0.0f}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  std::array<Vector3, 4> corners = GetLocalCorners();
  const Matrix4x4 world = transform().localToWorldMatrix();
  for (Vector3& corner : corners) corner = world.MultiplyPoint3x4(corner);
  return corners;
}

bool RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& local) const {
  const Matrix4x4 toLocal = transform().worldToLocalMatrix();
  // Follows the screen's z axis from the point to where local z is 0, so a turned or tilted
  // rectangle is tested in its own plane. The distance t may be negative, so the plane can lie on
  // either side.
  const Vector3 origin = toLocal.MultiplyPoint3x4({screenPoint.x, screenPoint.y, 0.0f});
  const Vector3 direction = toLocal.MultiplyVector({0.0f, 0.0f, 1.0f});
  if (std::abs(direction.z) < 1e-6f) return false;
  const float t = -origin.z / direction.z;
  local = {origin.x + direction.x * t, origin.y + direction.y * t};
  return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
  Vector2 local;
  return ScreenPointToLocalPoint(screenPoint, local) && rect().Contains(local);
}

void RectTransform::Attach(UIBehaviour& behaviour) {
  if (std::find(behaviours_.begin(), behaviours_.end(), &behaviour) != behaviours_.end()) return;
  behaviours_.push_back(&behaviour);
  if (auto* g = dynamic_cast<Graphic*>(&behaviour)) graphic_ = g;
  if (auto* c = dynamic_cast<Canvas*>(&behaviour)) canvas_ = c;
  if (auto* g = dynamic_cast<CanvasGroup*>(&behaviour)) canvasGroup_ = g;
  if (auto* m = dynamic_cast<RectMask*>(&behaviour)) mask_ = m;
  // The first scaler attached is kept, whereas the pointers above go to the latest match.
  // Attaching the same behaviour twice returns earlier and changes nothing.
  if (!scaler_) scaler_ = dynamic_cast<CanvasScaler*>(&behaviour);
  // Kept canvas walks hold on to a rectangle's graphic and canvas.
  NoteWidgetChange();
}

void RectTransform::Detach(UIBehaviour& behaviour) {
  behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), &behaviour),
                    behaviours_.end());
  if (graphic_ && static_cast<UIBehaviour*>(graphic_) == &behaviour) graphic_ = nullptr;
  if (canvas_ && static_cast<UIBehaviour*>(canvas_) == &behaviour) canvas_ = nullptr;
  if (canvasGroup_ && static_cast<UIBehaviour*>(canvasGroup_) == &behaviour) canvasGroup_ = nullptr;
  if (mask_ && static_cast<UIBehaviour*>(mask_) == &behaviour) mask_ = nullptr;
  // The behaviour has already left the list here, so the search finds the next scaler in attach
  // order, or null.
  if (scaler_ && static_cast<UIBehaviour*>(scaler_) == &behaviour) FindScaler();
  NoteWidgetChange();
}

void RectTransform::FindScaler() {
  scaler_ = nullptr;
  for (UIBehaviour* b : behaviours_) {
    if ((scaler_ = dynamic_cast<CanvasScaler*>(b))) return;
  }
}

}  // namespace engine
