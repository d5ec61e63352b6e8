#pragma once
#include <vector>

#include "profile/DailyRewardItemModel.h"
#include "profile/RewardQuality.h"

namespace QM01 {

// The rewards of one sign-in day: row r is day (r mod 7) + 1 of a week.
struct DailyRewardModel {
  int Id = 0;
  int Day = 0;
  int RoundNumber = 0;
  RewardQuality Quality = RewardQuality::None;
  std::vector<DailyRewardItemModel> RewardItemList;
};

}  // namespace QM01
