#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"

namespace engine {

class UIBehaviour;
class Graphic;
class Canvas;
class RectMask;
class CanvasGroup;
class CanvasScaler;

// The rectangle of an interface object, placed by anchors in its parent's rectangle. The
// object's Transform stays the truth for where it is (moves and tweens on the Transform are
// seen here); the anchored position is the pivot's offset from the anchor point, and like the
// size delta it is kept when the parent's rectangle changes.
class RectTransform final : public Component {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };

  // A template's anchored position is placed once, when the object wakes; clones keep the
  // position of their original through its Transform.
  static void Describe(Fields& f) {
    f("anchorMin", &RectTransform::anchorMin_);
    f("anchorMax", &RectTransform::anchorMax_);
    f("pivot", &RectTransform::pivot_);
    f("sizeDelta", &RectTransform::sizeDelta_);
    f("anchoredPosition", &RectTransform::templatePosition_);
  }

  RectTransform() { ++layoutVersion_; }
  ~RectTransform() override { ++layoutVersion_; }

  // Moves on with every change of any rectangle's anchors, pivot or size delta and with every
  // rectangle made, woken or removed, so a measure kept by a reader knows when it may be stale.
  static std::uint64_t layoutVersion() { return layoutVersion_; }

  // The object's RectTransform, added when it has none.
  static RectTransform& Of(SceneObject& object);
  static RectTransform* Find(const Transform& transform);

  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  Vector2 anchoredPosition() const;
  Vector3 anchoredPosition3D() const;
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  void SetAnchorMin(Vector2 value);
  void SetAnchorMax(Vector2 value);
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 value);
  void SetSizeDelta(Vector2 value);
  void SetAnchoredPosition(Vector2 value);
  void SetAnchoredPosition3D(Vector3 value);
  void SetOffsetMin(Vector2 value);
  void SetOffsetMax(Vector2 value);
  // Keeps the anchors; the size delta takes up the difference.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors the rectangle to one parent edge at `inset` from it with the given size.
  enum class Edge { Left, Right, Top, Bottom };
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // In local space: the pivot at the origin.
  Rect rect() const;
  // The same for a parent of the given size, for walks that already know it.
  Rect RectIn(Vector2 parentSize) const;
  // Bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetWorldCorners() const;
  std::array<Vector3, 4> GetLocalCorners() const;
  // The parent's rectangle size (zero at a root).
  Vector2 parentSize() const;
  RectTransform* parentRect() const;

  // Screen pixels to this rectangle's local plane (screen-overlay canvases); false when the
  // plane is seen edge-on.
  bool ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& local) const;
  bool ContainsScreenPoint(Vector2 screenPoint) const;

  // The interface components on this object, kept here so the event system and the renderer
  // need no component searches.
  const std::vector<UIBehaviour*>& behaviours() const { return behaviours_; }
  Graphic* graphic() const { return graphic_; }
  Canvas* canvas() const { return canvas_; }
  CanvasGroup* canvasGroup() const { return canvasGroup_; }
  RectMask* mask() const { return mask_; }
  // The first scaler among behaviours(), as a canvas asks for it every frame.
  CanvasScaler* scaler() const { return scaler_; }
  void Attach(UIBehaviour& behaviour);
  void Detach(UIBehaviour& behaviour);

  // Moves on when a widget on this object or below it is shown, hidden, attached or detached, or
  // has its graphic or canvas switched on or off, so a list kept from this part of the tree knows
  // which parts it may keep. Children added, removed or reordered move the tree version instead.
  std::uint64_t widgetVersion() const { return widgetVersion_; }
  // Moves the widget version here and on every rectangle above, and WidgetChanges.
  void NoteWidgetChange();

 protected:
  void Awake() override;
  // A widget shown or added, hidden or removed.
  void OnEnable() override;
  void OnDisable() override;

 private:
  static constexpr float kUnset = 3.4e38f;
  // Starts above the zero a fresh rectangle's kept size carries, so that is never taken as valid.
  static inline std::uint64_t layoutVersion_ = 1;

  Vector2 anchorReference() const;
  Vector2 size() const;
  // Applies a change of anchors, pivot or size while keeping the anchored positions of this
  // rectangle and of every child rectangle whose anchor point it moves.
  template <class F>
  void Change(F&& change);
  void SnapshotChildren(std::vector<std::pair<RectTransform*, Vector2>>& out) const;
  void FindScaler();

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100.0f, 100.0f};
  Vector2 templatePosition_{kUnset, kUnset};
  // The parent's rectangle as last looked up, for the parent of that identity and tree version:
  // measuring walks up the tree and asks this at every step.
  mutable Ref<const Transform> parentSeen_;
  mutable std::uint64_t parentSeenVersion_ = 0;
  mutable RectTransform* parentSeenRect_ = nullptr;
  // size() as last measured, at that layout version and world version of this transform: the
  // size hangs on the rectangles above, which a walk up would measure again at every call.
  mutable Vector2 sizeSeen_;
  mutable std::uint64_t sizeSeenLayout_ = 0;
  mutable std::uint64_t sizeSeenWorld_ = 0;
  std::vector<UIBehaviour*> behaviours_;
  Graphic* graphic_ = nullptr;
  Canvas* canvas_ = nullptr;
  CanvasGroup* canvasGroup_ = nullptr;
  RectMask* mask_ = nullptr;
  CanvasScaler* scaler_ = nullptr;
  std::uint64_t widgetVersion_ = 0;
};

}  // namespace engine
