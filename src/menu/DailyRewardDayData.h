#pragma once
#include <vector>

#include "menu/DailyRewardItemData.h"
#include "profile/RewardQuality.h"

namespace QM01 {

// One day cell of the calendar.
struct DailyRewardDayData {
  // The row of the daily reward table.
  int Id = 0;
  // Day of the round, 0 to 6.
  int Day = 0;
  RewardQuality Quality = RewardQuality::None;
  std::vector<DailyRewardItemData> RewardItemList;
  bool IsSigned = false;
  bool EnableSign = false;
};

}  // namespace QM01
