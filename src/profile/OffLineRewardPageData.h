#pragma once

namespace QM01 {

// What the offline-reward pop-up shows.
struct OffLineRewardPageData {
  int RewardCoinCnt = 0;
  int PlayerCoinCnt = 0;
  int OffLineTime = 0;

  // 17 coins per two minutes away, rounded up; nothing for no time away.
  static int RewardCoinCntFor(int offLineTime);
  // The record as the pop-up fills it on opening; marks this run's offline reward as offered.
  static OffLineRewardPageData FromProfile();
};

}  // namespace QM01
