#pragma once
#include <string_view>
#include <vector>

#include "framework/Singleton.h"
#include "profile/DailyRewardModel.h"

namespace QM01 {

// The seven-day sign-in rewards, read once from the daily reward table. Rows 0 to 6 are the first
// round; rows 7 to 13 serve every later round.
class DailyRewardModelProxy : public HxFramework::Singleton<DailyRewardModelProxy> {
 public:
  static constexpr int kDaysPerRound = 7;

  DailyRewardModelProxy();

  const std::vector<DailyRewardModel>& DailyRewardList() const { return dailyRewardList_; }
  // The row of day `day` (0 to 6) in round `roundNumber`; nullptr when the table lacks it.
  const DailyRewardModel* GetDayReward(int roundNumber, int day) const;

  // Items "<name>,<count>,<kind>" separated by ";"; kind 0 a prop, 1 a weapon. A count or kind that
  // is not a number throws DataError.
  std::vector<DailyRewardItemModel> AnalysisProps(std::string_view propSring) const;

 private:
  std::vector<DailyRewardModel> dailyRewardList_;
};

}  // namespace QM01
