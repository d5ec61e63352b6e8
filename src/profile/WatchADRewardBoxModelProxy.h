#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "data/tables/ADRewardData.h"
#include "framework/Singleton.h"
#include "profile/GiftBoxData.h"
#include "profile/GiftBoxRewardItemModel.h"
#include "profile/IWatchAdRewardModel.h"

namespace QM01 {

// The ad rewards of the ad-reward table with their claims of the day, and the table's box rows
// for the lottery, PVE and PVP boxes. Read once, on first use.
class WatchADRewardBoxModelProxy : public HxFramework::Singleton<WatchADRewardBoxModelProxy> {
 public:
  WatchADRewardBoxModelProxy();

  // Box and single rewards in row order; Id is the row, so ids have gaps where rows were left out.
  const std::vector<IWatchAdRewardModel*>& RewardList() const { return rewardList_; }
  const std::vector<GiftBoxData>& GiftBoxDataList() const { return giftBoxDataList_; }

  // Entries "<prop>,<bottom>:<top>,<chance>,<quality>" separated by ";". A bad entry is logged and
  // ends the list; the entries before it stay.
  std::vector<GiftBoxRewardItemModel> AnalysisProps(std::string_view propSring) const;
  void ReSetAllCurDayEnableObtainCnt();
  // Takes one claim from the entry with that id; false when there is none.
  bool AdRewardObtainReward(int id);

 private:
  void ReadRow(int row, std::int64_t lastObtainTime);

  ADRewardData adRewardData_;
  std::vector<std::unique_ptr<IWatchAdRewardModel>> records_;
  std::vector<IWatchAdRewardModel*> rewardList_;
  std::vector<GiftBoxData> giftBoxDataList_;
};

}  // namespace QM01
