/*
 * Loads the ad-reward table in the constructor; the getters then look up one cell by row key and
 * fixed column name, as text or whole number.
 */
#include "data/tables/ADRewardData.h"

ADRewardData::ADRewardData() { InitData("ADReward.txt"); }

const std::string& ADRewardData::GetName(std::string_view row) const {
  return CellText(row, "Name");
}

const std::string& ADRewardData::GetDisplayName(std::string_view row) const {
  return CellText(row, "DisplayName");
}

int ADRewardData::GetFreeTimes(std::string_view row) const { return CellInt(row, "FreeTimes"); }

const std::string& ADRewardData::GetProps(std::string_view row) const {
  return CellText(row, "Props");
}
