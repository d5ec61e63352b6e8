/*
 * Loads the box table in the constructor and serves its two columns by row key.
 */
#include "data/tables/LotteryBoxData.h"

LotteryBoxData::LotteryBoxData() { InitData("LotteryBox.txt"); }

const std::string& LotteryBoxData::GetRewardItems(std::string_view row) const {
  return CellText(row, "RewardItems");
}

int LotteryBoxData::GetCount(std::string_view row) const { return CellInt(row, "Count"); }
