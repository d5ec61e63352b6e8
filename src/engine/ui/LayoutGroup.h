#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Vector4.h"
#include "engine/scene/Fields.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class RectTransform;

// Places the active child rectangles of its object. It lays them out again by itself when a
// child comes, goes, moves in the order or changes size, or its own size changes (checked after
// LateUpdate's start); LayoutRebuilder lays out at once.
class LayoutGroup : public UIBehaviour {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // The template gives padding as (left, right, top, bottom).
  static void Describe(Fields& f) {
    f("padding", &LayoutGroup::templatePadding_);
    f("childAlignment", &LayoutGroup::childAlignment);
  }

  void Rebuild();

 protected:
  void Awake() override;
  void LateUpdate() override;
  virtual void SetLayout(const std::vector<RectTransform*>& children) = 0;
  // Share of the free space left before the block: 0, 0.5 or 1 along x (0) or y (1, from top).
  float AlignmentOn(int axis) const;

 private:
  // Fill `out` afresh; the frame's check keeps its buffers, so a settled layout allocates nothing.
  void Children(std::vector<RectTransform*>& out) const;
  // What a layout depends on: the children in order and every size it reads.
  struct Shape {
    std::vector<std::uint64_t> ids;
    std::vector<float> sizes;
  };
  void Signature(const std::vector<RectTransform*>& children, Shape& out) const;
  // What the last check saw of everything a signature reads; while it all stands, the check
  // would find the layout as it was left.
  struct Seen {
    std::uint64_t layout = 0;
    std::uint64_t world = 0;
    std::uint64_t tree = 0;
    std::uint64_t widgets = 0;
    RectOffset padding;
  };
  bool SameAsSeen() const;
  void RememberSeen();

  Vector4 templatePadding_{-1.0f, -1.0f, -1.0f, -1.0f};
  Shape signature_;
  std::vector<RectTransform*> children_;
  Shape check_;
  Seen seen_;
};

}  // namespace engine
