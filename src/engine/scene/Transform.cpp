/*
 * Moves objects within the scene tree and converts positions, rotations and scales between local
 * and world space. Local values are the source: a world setter converts its input against the
 * parent, and the write marks this transform and its subtree stale. The next world read derives
 * the values again, refreshing stale ancestors first. Edits to the tree's structure also raise
 * tree versions up to the root, so lists gathered from it can notice.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/ObjectRegistry.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Division by a zero scale axis gives 0 on that axis instead of infinities.
Vector3 DivideScale(Vector3 v, Vector3 scale) {
  auto divide = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
  return {divide(v.x, scale.x), divide(v.y, scale.y), divide(v.z, scale.z)};
}

struct ParentListeners {
  std::vector<std::pair<std::uint64_t, Transform::ParentListener>> entries;
  std::uint64_t nextId = 1;
};

ParentListeners& parentListeners() {
  static ParentListeners listeners;
  return listeners;
}

}  // namespace

void Transform::MarkWorldStale() {
  // The version moves once per change from fresh to stale: ten writes with no read between them
  // raise it by one.
  if (worldStale_) return;
  worldStale_ = true;
  ++worldVersion_;
  // All children of one transform are marked before anything below them, so their cache lines
  // are fetched together instead of one after each child's subtree. A stale transform always
  // has childrenStale_ set (it was set when it was marked), so a child stale before this call
  // is passed over in both loops.
  auto markBelow = [](auto& self, const Transform& at) -> void {
    if (at.childrenStale_) return;
    at.childrenStale_ = true;
    for (Transform* child : at.children_) {
      if (child->worldStale_) continue;
      child->worldStale_ = true;
      ++child->worldVersion_;
    }
    for (const Transform* child : at.children_) self(self, *child);
  };
  markBelow(markBelow, *this);
}

void Transform::MarkTreeChanged() {
  for (Transform* at = this; at; at = at->parent_) ++at->treeVersion_;
}

void Transform::DeriveWorld() const {
  if (parent_) {
    // The parent's rotation and scale are read straight from its fields below, so they must be
    // fresh first.
    parent_->RefreshWorld();
    // This child is about to be fresh; left set, the flag would make the next mark on the parent
    // skip it and keep outdated world values.
    parent_->childrenStale_ = false;
    worldPosition_ = parent_->TransformPoint(localPosition_);
    worldRotation_ = parent_->worldRotation_ * localRotation_;
    worldScale_ = Vector3::Scale(parent_->worldScale_, localScale_);
  } else {
    worldPosition_ = localPosition_;
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
  }
  worldStale_ = false;
}

void Transform::SetPosition(Vector3 world) {
  // A parent at x 10 with scale 2 and no rotation turns world x 14 into local x 2.
  SetLocal(localPosition_, parent_ ? parent_->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(Quaternion world) {
  const Quaternion local = parent_ ? Quaternion::Inverse(parent_->rotation()) * world : world;
  SetLocalTurn(local.normalized());
}

void Transform::SetParent(Ref<Transform> newParentRef, bool keepWorld) {
  Transform* newParent = newParentRef.get();
  if (newParent == parent_) return;
  // IsChildOf counts the transform itself, so parenting it to itself is refused here too.
  if (newParent && newParent->IsChildOf(*this)) {
    Log::Error("Cannot parent \"" + name() + "\" under its own child \"" + newParent->name() +
               "\"");
    return;
  }
  // Read before Detach, which clears the parent these values derive from.
  const Vector3 worldPosition = position();
  const Quaternion worldRotation = rotation();
  const Vector3 worldScale = lossyScale();
  Detach();
  parent_ = newParent;
  if (newParent) {
    newParent->children_.push_back(this);
    newParent->MarkTreeChanged();
    object_->SetSceneInTree(newParent->object_->sceneId_);
  } else {
    ObjectRegistry::AddRoot(*object_);
  }
  if (keepWorld) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    // World scale 6 under a parent of 3 gives local 2; a zero parent axis gives 0, so that axis
    // cannot be kept.
    localScale_ = newParent ? DivideScale(worldScale, newParent->lossyScale()) : worldScale;
  }
  // Needed even after the setters: the scale is written directly, and a former root moved without
  // keepWorld has had nothing marked yet.
  MarkWorldStale();
  object_->RefreshActive();
  for (const auto& entry : parentListeners().entries) entry.second(*this);
}

std::uint64_t Transform::AddParentListener(ParentListener listener) {
  ParentListeners& listeners = parentListeners();
  const std::uint64_t id = listeners.nextId++;
  listeners.entries.emplace_back(id, std::move(listener));
  return id;
}

void Transform::RemoveParentListener(std::uint64_t id) {
  std::erase_if(parentListeners().entries, [id](const auto& entry) { return entry.first == id; });
}

// Leaves the transform in neither a child list nor the root list, so the caller must place it
// again, as SetParent does.
void Transform::Detach() {
  if (parent_) {
    parent_->MarkTreeChanged();
    auto& children = parent_->children_;
    children.erase(std::remove(children.begin(), children.end(), this), children.end());
    parent_ = nullptr;
    MarkWorldStale();
  } else {
    ObjectRegistry::RemoveRoot(*object_);
  }
}

Ref<Transform> Transform::root() const {
  const Transform* top = this;
  while (top->parent_) top = top->parent_;
  return Ref<Transform>(const_cast<Transform*>(top));
}

Ref<Transform> Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return {};
  return Ref<Transform>(children_[static_cast<std::size_t>(index)]);
}

// The first child with a matching name is taken at each step, with no return to a later namesake:
// if only the second "a" holds "b", "a/b" finds nothing.
Ref<Transform> Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (at) {
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    const Transform* next = nullptr;
    for (const Transform* child : at->children_) {
      if (child->object_->name == step) {
        next = child;
        break;
      }
    }
    at = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return Ref<Transform>(const_cast<Transform*>(at));
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* at = this; at; at = at->parent_) {
    if (at == &ancestor) return true;
  }
  return false;
}

std::vector<Transform*>& Transform::siblings() const {
  return parent_ ? parent_->children_ : ObjectRegistry::mutableRoots();
}

int Transform::GetSiblingIndex() const {
  const auto& list = siblings();
  return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& list = siblings();
  const int last = static_cast<int>(list.size()) - 1;
  const int target = std::clamp(index, 0, last);
  const int from = GetSiblingIndex();
  if (from == target) return;
  // Erasing first makes target the final index: moving A to 2 in A B C D gives B C D, then B C A
  // D.
  list.erase(list.begin() + from);
  list.insert(list.begin() + target, this);
  // The order is part of the tree: drawing, hit tests and searches follow it.
  MarkTreeChanged();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(siblings().size()) - 1); }

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
  const Vector3 direction = worldTarget - position();
  if (direction.sqrMagnitude() == 0.0f) return;
  SetRotation(Quaternion::LookRotation(direction, worldUp));
}

// The side of the product picks the axes: on the right the turn acts in the transform's own axes,
// on the left in the world's.
void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
  const Quaternion turn = Quaternion::Euler(eulerDegrees);
  if (relativeTo == Space::Self) {
    SetLocalRotation(localRotation_ * turn);
  } else {
    SetRotation(turn * rotation());
  }
}

void Transform::Rotate(Vector3 axis, float degrees, Space relativeTo) {
  const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
  if (relativeTo == Space::Self) {
    SetLocalRotation(localRotation_ * turn);
  } else {
    SetRotation(turn * rotation());
  }
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
  const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
  // Turns the offset from the pivot: x 2 about x 1 by 180 degrees around y lands on x 0.
  SetPosition(point + turn * (position() - point));
  SetRotation(turn * rotation());
}

Vector3 Transform::Unscaled(Vector3 inParentAxes) const {
  return unitScale() ? inParentAxes : DivideScale(inParentAxes, localScale_);
}

// Walks local values only, so it is right even while world values are stale; DeriveWorld relies on
// that.
Vector3 Transform::TransformPoint(Vector3 local) const {
  Vector3 point = local;
  for (const Transform* at = this; at; at = at->parent_) point = at->ToParent(point);
  return point;
}

// Recurses to the root first, then undoes each level on the way down: translation, rotation,
// scale.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  return Unscaled(Quaternion::Inverse(localRotation_) * (inParent - localPosition_));
}

Vector3 Transform::TransformVector(Vector3 local) const {
  const Vector3 inParent = turn() * Scaled(local);
  return parent_ ? parent_->TransformVector(inParent) : inParent;
}

Vector3 Transform::InverseTransformVector(Vector3 world) const {
  const Vector3 inParent = parent_ ? parent_->InverseTransformVector(world) : world;
  return Unscaled(Quaternion::Inverse(localRotation_) * inParent);
}

Matrix4x4 Transform::localToWorldMatrix() const {
  const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  // The parent goes on the left, so a point passes through this transform's own matrix first.
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

}  // namespace engine
