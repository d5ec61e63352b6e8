#pragma once
#include "profile/PropEnum.h"
#include "profile/RewardItemTypeEnum.h"
#include "profile/RewardQuality.h"

namespace QM01 {

// One possible content of a lottery box.
struct LotteryBoxItemModel {
  RewardItemTypeEnum RewardItemType = RewardItemTypeEnum::Prop;
  PropEnum PropType = PropEnum::None;
  int TopNumber = 0;
  int ButtomNumber = 0;
  float Probability = 0;
  RewardQuality Quality = RewardQuality::None;
  int Number = 0;
};

}  // namespace QM01
