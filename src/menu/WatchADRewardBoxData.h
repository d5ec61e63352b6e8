#pragma once
#include <vector>

#include "menu/GiftBoxRewardItemData.h"
#include "menu/WatchAdRewardDataBase.h"
#include "profile/GiftBoxEnum.h"
#include "profile/RewardItemCarrier.h"

namespace QM01 {

// A box entry: its closed-box picture, one preview per line and the lines a claim draws from.
class WatchADRewardBoxData : public WatchAdRewardDataBase {
 public:
  QM01::GiftBoxEnum GiftBoxEnum = QM01::GiftBoxEnum::IronBox;
  std::vector<RewardItemCarrier> PreviewRewardItemList;
  std::vector<GiftBoxRewardItemData> RewardItemList;
};

}  // namespace QM01
