#pragma once
#include <string>
#include <string_view>

#include "data/BaseData.h"

// The daily sign-in rewards. Read from "DailyReward.txt" when constructed.
class DailyRewardData : public BaseData {
 public:
  DailyRewardData();

  const std::string& GetProp(std::string_view row) const;
  int GetNumberRound(std::string_view row) const;
  int GetQuality(std::string_view row) const;
};
