#pragma once
#include "menu/GiftBoxRewardItemData.h"
#include "menu/WatchAdRewardDataBase.h"
#include "profile/PropEnum.h"

namespace QM01 {

// A single-prop entry: a claim gives the top amount of its one line.
class WatchADRewardSingleData : public WatchAdRewardDataBase {
 public:
  PropEnum PropType = PropEnum::None;
  GiftBoxRewardItemData RewardItem;
};

}  // namespace QM01
