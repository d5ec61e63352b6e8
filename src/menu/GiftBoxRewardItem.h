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

// One cell of the gift box pop-up's list of rewards.
class GiftBoxRewardItem : public engine::UIElement {
 public:
  static void Describe(engine::Fields&) {}

  std::string ComponentName() const override { return "GiftBoxRewardItem"; }
  void Clear() override;

  // Shows the carrier, its picture at scale 0 until the reveal, and activates the cell.
  void SetUp(const RewardItemCarrier& carrier);

  bool IsFlagment = false;
  engine::Ref<engine::Transform> Content;
  engine::Ref<engine::Transform> EffectRoot;
  engine::Ref<engine::Transform> GetProps;
  engine::Ref<engine::Transform> GetPropsLight;
  engine::Ref<engine::Transform> ItemRoot;
  engine::Ref<engine::Image> ItemImg;
  engine::Ref<engine::Image> ItemWeaponImg;
  engine::Ref<engine::Text> ItemCntText;

  // The count "<color=#FFFFFF>X5</color>" after a name, for any count but 1.
  static std::string WithCount(std::string name, int count);
  // A prop's name in the player's language when the name is a text key, else as it stands.
  static std::string PropText(const std::string& displayName);

 protected:
  void OnCreate() override { Resolve(); }

 private:
  void Resolve();
};

}  // namespace QM01
