/*
 * Loads the reel items on construction and reads reward, probability, quality and count by row
 * key.
 */
#include "data/tables/LotteryData.h"

#include "profile/RewardQuality.h"

LotteryData::LotteryData() { InitData("Lottery.txt"); }

const std::string& LotteryData::GetRewardItems(std::string_view row) const {
  return CellText(row, "RewardItems");
}

int LotteryData::GetProbability(std::string_view row) const { return CellInt(row, "Probability"); }

// The range ends at RewardQuality::Gold; extend it here if a higher quality is added.
int LotteryData::GetQuality(std::string_view row) const {
  return CellIntIn(row, "Quality", static_cast<int>(QM01::RewardQuality::None),
                   static_cast<int>(QM01::RewardQuality::Gold));
}

int LotteryData::GetCount(std::string_view row) const { return CellInt(row, "Count"); }
