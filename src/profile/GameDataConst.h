/*
 * Collects compile-time numbers and the UI scene name that the menu code shares. The lottery
 * classes read the box thresholds and the limit on differing spins from here.
 */
#pragma once
#include <string_view>

namespace QM01 {

// Fixed numbers of the menu.
struct GameDataConst {
  // The three thresholds must stay in rising order, because CheckGiftBoxEnableOpen tests them from
  // the lowest up and returns at the first one not reached.
  static constexpr int LotteryCntGiftBoxOneEnableOpen = 5;
  static constexpr int LotteryCntGiftBoxTwoEnableOpen = 10;
  static constexpr int LotteryCntGiftBoxThreeEnableOpen = 15;
  static constexpr int LotteryCostCoinCnt = 1000;
  static constexpr int AdRewardFreeObtainIntervalTime = 1000000000;
  static constexpr int AdRewardSingleDayEnableObtainTime = 3;
  static constexpr int HeadImgCnt = 11;
  static constexpr int AdRewardCoinCnt = 1200;
  // After this many differing spins in a row, the next spin shows its first item on all three
  // reels.
  static constexpr int DrawDifferentItemCnt = 4;
  static constexpr int LayerUI = 5;
  static constexpr int LayerUI3D = 22;
  static constexpr std::string_view UISceneName = "UIScene";
  static constexpr int FirstPassLevelRewardFlagmentCnt = 20;
  static constexpr int FistPassLevelRewardCoinCnt = 1000;
  static constexpr int PassLevelRewardFlagmentCnt = 0;
  static constexpr int PassLevelRewardCoinCnt = 500;
};

}  // namespace QM01
