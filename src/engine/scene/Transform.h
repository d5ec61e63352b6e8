#pragma once
#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/RotationMatrix.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Space.h"

namespace engine {

// Place of an object in the tree: parent, ordered children and the local position, rotation
// and scale. World position, rotation and scale are kept once derived, until a change to this
// transform or one above it marks them stale.
class Transform : public Component {
 public:
  Vector3 position() const {
    RefreshWorld();
    return worldPosition_;
  }
  void SetPosition(Vector3 world);
  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 local) { SetLocal(localPosition_, local); }
  Quaternion rotation() const {
    RefreshWorld();
    return worldRotation_;
  }
  void SetRotation(Quaternion world);
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion local) { SetLocalTurn(local.normalized()); }
  // Degrees, each in [0, 360).
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalTurn(Quaternion::Euler(degrees)); }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 scale) { SetLocal(localScale_, scale); }
  // Product of the scales up the tree, ignoring rotation between them.
  Vector3 lossyScale() const {
    RefreshWorld();
    return worldScale_;
  }

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }

  Ref<Transform> parent() const { return Ref<Transform>(parent_); }
  // keepWorld leaves the world position, rotation and (as far as it can) scale unchanged.
  // Refused with an error when the new parent lies inside this tree.
  void SetParent(Ref<Transform> newParent, bool keepWorld = true);
  // Told of every transform that took a new parent, once the move is done, so that a keeper of
  // facts which follow the tree can redo them for the moved subtree alone. A listener must not
  // add or remove listeners.
  using ParentListener = std::function<void(Transform& moved)>;
  static std::uint64_t AddParentListener(ParentListener listener);
  static void RemoveParentListener(std::uint64_t id);
  Ref<Transform> root() const;
  int childCount() const { return static_cast<int>(children_.size()); }
  // Empty when out of range.
  Ref<Transform> GetChild(int index) const;
  // The children in order, for engine walks that finish within one call: no handle per child.
  const std::vector<Transform*>& children() const { return children_; }
  // Path of child names below this transform ("a/b"); inactive children included.
  Ref<Transform> Find(std::string_view path) const;
  bool IsChildOf(const Transform& ancestor) const;
  // Changes whenever a component or a child is added, removed or reordered anywhere in this tree,
  // so a list gathered from the tree knows when to gather again.
  std::uint64_t treeVersion() const { return treeVersion_; }

  int GetSiblingIndex() const;
  // Clamped into the sibling range.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::up());
  void LookAt(const Transform& target, Vector3 worldUp = Vector3::up()) {
    LookAt(target.position(), worldUp);
  }
  void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
  void Rotate(Vector3 axis, float degrees, Space relativeTo = Space::Self);
  void RotateAround(Vector3 point, Vector3 axis, float degrees);

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  // Rotation only.
  Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
  Vector3 InverseTransformDirection(Vector3 world) const {
    return Quaternion::Inverse(rotation()) * world;
  }
  // Rotation and scale, no translation.
  Vector3 TransformVector(Vector3 local) const;
  Vector3 InverseTransformVector(Vector3 world) const;
  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
  // Moves on whenever the world position, rotation or scale may have changed since they were
  // last read, so a reader that keeps the number can skip an unchanged transform.
  std::uint64_t worldVersion() const { return worldVersion_; }

 private:
  friend class SceneObject;
  friend class ObjectRegistry;

  Transform() = default;

  std::vector<Transform*>& siblings() const;
  void Detach();
  // A stale transform has only stale transforms below it, so marking stops at the first one.
  void MarkWorldStale();
  // Writing back the very same value (to the bit) leaves the derived world values as they are,
  // so it marks nothing: settled figures and scenery then cost no refresh.
  template <class T>
  void SetLocal(T& field, const T& value) {
    if (std::memcmp(&field, &value, sizeof(T)) == 0) return;
    field = value;
    MarkWorldStale();
  }
  void SetLocalTurn(Quaternion local) {
    if (std::memcmp(&localRotation_, &local, sizeof(Quaternion)) == 0) return;
    localRotation_ = local;
    turnStale_ = true;
    MarkWorldStale();
  }
  // Worked out on first use: a bone turned every frame pays for it only if a walk passes it.
  const RotationMatrix& turn() const {
    if (turnStale_) {
      localTurn_ = RotationMatrix::Of(localRotation_.x, localRotation_.y, localRotation_.z,
                                      localRotation_.w);
      turnStale_ = false;
    }
    return localTurn_;
  }
  void RefreshWorld() const {
    if (worldStale_) DeriveWorld();
  }
  void DeriveWorld() const;
  // One step of the walk up: a point in this transform's space into its parent's.
  Vector3 ToParent(Vector3 local) const { return localPosition_ + turn() * Scaled(local); }
  // Most transforms keep a unit scale, by which a product would give back the same bits.
  bool unitScale() const {
    return localScale_.x == 1.0f && localScale_.y == 1.0f && localScale_.z == 1.0f;
  }
  Vector3 Scaled(Vector3 local) const {
    return unitScale() ? local : Vector3::Scale(localScale_, local);
  }
  Vector3 Unscaled(Vector3 inParentAxes) const;
  // This transform and every one above it.
  void MarkTreeChanged();

  // What a child's derivation reads of its parents comes first and together, so a walk up the
  // tree touches as few cache lines of each parent as it can.
  Transform* parent_ = nullptr;
  Vector3 localPosition_ = Vector3::zero();
  Quaternion localRotation_ = Quaternion::identity();
  Vector3 localScale_ = Vector3::one();
  // localRotation_ as a matrix: every walk up through this transform turns a point by it, and
  // working it out of the quaternion each time cost more than the turn itself.
  mutable RotationMatrix localTurn_;
  mutable bool turnStale_ = false;
  mutable bool worldStale_ = true;
  // Every child is stale (and so everything below): marking can skip the walk down, which a
  // figure moved twice in a frame would otherwise pay again. A child's refresh clears it.
  mutable bool childrenStale_ = true;
  // Derived the same way as walking the parents on each read, so the values are the same to the
  // bit; fresh only while worldStale_ is false.
  mutable Quaternion worldRotation_;
  mutable Vector3 worldScale_;
  mutable Vector3 worldPosition_;
  std::uint64_t worldVersion_ = 0;
  std::vector<Transform*> children_;
  std::uint64_t treeVersion_ = 0;
};

}  // namespace engine
