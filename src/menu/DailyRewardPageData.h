#pragma once
#include <memory>
#include <vector>

#include "menu/DailyRewardDayData.h"

namespace QM01 {

// The round on show in the daily reward calendar.
struct DailyRewardPageData {
  std::vector<std::shared_ptr<DailyRewardDayData>> DailyRewardDayDataList;
  // The row that may be claimed now, if any.
  std::shared_ptr<DailyRewardDayData> EnableSignRewardDayData;
  // 1 for the first round's rows, 2 for the rows of every later round.
  int DataListBelongRound = 1;
  int LastSignDate = 0;
};

}  // namespace QM01
