#pragma once
#include <vector>

#include "menu/LotteryGiftBoxData.h"
#include "menu/LotteryItemData.h"
#include "profile/GameDataConst.h"

namespace QM01 {

// What the lottery page draws: the reel symbols, the coins, today's draws and the three boxes.
struct LotteryPageData {
  std::vector<LotteryItemData> LotteryItemList;
  int PlayerCoinCnt = 0;
  int LotteryCostCoin = GameDataConst::LotteryCostCoinCnt;
  int CurrLotteryCnt = 0;
  LotteryGiftBoxData CopperGiftBoxData;
  LotteryGiftBoxData SilverBoxGiftBoxData;
  LotteryGiftBoxData GoldBoxGiftBoxData;
};

}  // namespace QM01
