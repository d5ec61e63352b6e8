#pragma once
#include <string>
#include <vector>

#include "menu/GiftBoxRewardItemData.h"
#include "profile/GiftBoxEnum.h"
#include "profile/LotteryGiftBoxModel.h"

namespace QM01 {

// One of the lottery's three daily boxes as the page draws it.
struct LotteryGiftBoxData {
  QM01::GiftBoxEnum GiftBoxEnum = QM01::GiftBoxEnum::IronBox;
  int Id = 0;
  std::string Name;
  // Opened today.
  bool IsOpen = false;
  // Today's draws have reached the threshold.
  bool EnableOpen = false;
  int EnableOpenLotteryCnt = 0;
  std::vector<GiftBoxRewardItemData> RewardPropList;

  // A record of the model with that threshold; a missing model gives a closed, empty box.
  static LotteryGiftBoxData From(const LotteryGiftBoxModel* model, int threshold);
};

}  // namespace QM01
