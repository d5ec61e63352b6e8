#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lines children up along one axis with spacing between them. With child control the group sets
// the children's sizes (their current size is what they ask for); force-expand shares the free
// space out among them.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0.0f;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;

  static void Describe(Fields& f) {
    LayoutGroup::Describe(f);
    f("spacing", &HorizontalOrVerticalLayoutGroup::spacing);
    f("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth);
    f("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight);
    f("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth);
    f("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight);
  }

 protected:
  explicit HorizontalOrVerticalLayoutGroup(int axis) : axis_(axis) {}
  void SetLayout(const std::vector<RectTransform*>& children) override;

 private:
  int axis_;
};

}  // namespace engine
