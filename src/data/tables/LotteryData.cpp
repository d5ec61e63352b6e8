#include "data/tables/LotteryData.h"

LotteryData::LotteryData() { InitData("Lottery.txt"); }

const std::string& LotteryData::GetRewardItems(std::string_view row) const {
  return CellText(row, "RewardItems");
}

int LotteryData::GetProbability(std::string_view row) const { return CellInt(row, "Probability"); }

int LotteryData::GetQuality(std::string_view row) const { return CellInt(row, "Quality"); }

int LotteryData::GetCount(std::string_view row) const { return CellInt(row, "Count"); }
