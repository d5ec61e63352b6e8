#pragma once
#include <string>

#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "menu/GiftBoxRewardCell.h"
#include "profile/RewardItemCarrier.h"

namespace QM01 {

// One cell of the gift box pop-up's list of rewards.
class GiftBoxRewardItem : public GiftBoxRewardCell {
 public:
  static void Describe(engine::Fields&) {}

  std::string ComponentName() const override { return "GiftBoxRewardItem"; }
  void Clear() override;

  // Shows the carrier, its picture at scale 0 until the reveal, and activates the cell.
  void SetUp(const RewardItemCarrier& carrier);

  bool IsFlagment = false;
  engine::Ref<engine::Image> ItemImg;
  engine::Ref<engine::Image> ItemWeaponImg;

  // The count "<color=#FFFFFF>X5</color>" after a name, for any count but 1.
  static std::string WithCount(std::string name, int count);
  // A prop's name in the player's language when the name is a text key, else as it stands.
  static std::string PropText(const std::string& displayName);

 private:
  void Resolve() override;
};

}  // namespace QM01
