#pragma once
#include <string>

#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "profile/RewardItemCarrier.h"

namespace QM01 {

// The weapon a box's fragments complete, revealed after the progress fills.
class GiftBoxRewardWeaponItem : public engine::UIElement {
 public:
  static void Describe(engine::Fields&) {}

  std::string ComponentName() const override { return "GiftBoxRewardWeaponItem"; }
  void Clear() override;

  void SetUp(const RewardItemCarrier& carrier);

  engine::Ref<engine::Transform> Content;
  engine::Ref<engine::Transform> EffectRoot;
  engine::Ref<engine::Transform> GetPropsLight;
  engine::Ref<engine::Transform> GetProps;
  engine::Ref<engine::Transform> ItemRoot;
  engine::Ref<engine::Image> WeaponImg;
  engine::Ref<engine::Text> ItemCntText;

 protected:
  void OnCreate() override { Resolve(); }

 private:
  void Resolve();
};

}  // namespace QM01
