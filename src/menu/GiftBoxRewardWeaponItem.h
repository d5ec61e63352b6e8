#pragma once
#include <string>

#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "menu/GiftBoxRewardCell.h"
#include "profile/RewardItemCarrier.h"

namespace QM01 {

// The weapon a box's fragments complete, revealed after the progress fills.
class GiftBoxRewardWeaponItem : public GiftBoxRewardCell {
 public:
  static void Describe(engine::Fields&) {}

  std::string ComponentName() const override { return "GiftBoxRewardWeaponItem"; }
  void Clear() override;

  void SetUp(const RewardItemCarrier& carrier);

  engine::Ref<engine::Image> WeaponImg;

 private:
  void Resolve() override;
};

}  // namespace QM01
