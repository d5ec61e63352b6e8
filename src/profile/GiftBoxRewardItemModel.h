#pragma once
#include "profile/PropEnum.h"
#include "profile/RewardItemTypeEnum.h"
#include "profile/RewardQuality.h"

namespace QM01 {

// One possible content of a reward box: a prop with the bounds of its count.
struct GiftBoxRewardItemModel {
  RewardItemTypeEnum RewardItemType = RewardItemTypeEnum::Prop;
  PropEnum PropType = PropEnum::None;
  int TopNumber = 0;
  int ButtomNumber = 0;
  // Read by the screen that opens the box.
  float Probability = 0;
  RewardQuality Quality = RewardQuality::None;
};

}  // namespace QM01
