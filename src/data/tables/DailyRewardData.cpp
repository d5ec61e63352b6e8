/*
 * Loads the sign-in reward table on construction and reads its cells by row key.
 */
#include "data/tables/DailyRewardData.h"

#include "profile/RewardQuality.h"

DailyRewardData::DailyRewardData() { InitData("DailyReward.txt"); }

const std::string& DailyRewardData::GetProp(std::string_view row) const {
  return CellText(row, "Prop");
}

int DailyRewardData::GetNumberRound(std::string_view row) const {
  return CellInt(row, "NumberRound");
}

// Bounded by RewardQuality::None and Gold, so a quality added after Gold needs the upper bound
// changed here.
int DailyRewardData::GetQuality(std::string_view row) const {
  return CellIntIn(row, "Quality", static_cast<int>(QM01::RewardQuality::None),
                   static_cast<int>(QM01::RewardQuality::Gold));
}
