#pragma once
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"

namespace QM01 {

// What every reward cell of the gift-box pop-up holds: its content, the light and glow behind
// the item, the item's root that pops in, and the item's caption.
class GiftBoxRewardCell : public engine::UIElement {
 public:
  void Clear() override;

  engine::Ref<engine::Transform> Content;
  engine::Ref<engine::Transform> EffectRoot;
  engine::Ref<engine::Transform> GetPropsLight;
  engine::Ref<engine::Transform> GetProps;
  engine::Ref<engine::Transform> ItemRoot;
  engine::Ref<engine::Text> ItemCntText;

 protected:
  void OnCreate() override { Resolve(); }
  // Finds the parts once; false when they were found before.
  bool ResolveCell();
  // The cell's own images, found after the shared parts.
  virtual void Resolve() { ResolveCell(); }
  // Shows the cell with its item at scale 0, ready for the reveal.
  void ShowHidden();
};

}  // namespace QM01
