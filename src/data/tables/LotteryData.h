#pragma once
#include <string>
#include <string_view>

#include "data/BaseData.h"

// The lottery reel items. Read from "Lottery.txt" when constructed.
class LotteryData : public BaseData {
 public:
  LotteryData();

  const std::string& GetRewardItems(std::string_view row) const;
  int GetProbability(std::string_view row) const;
  int GetQuality(std::string_view row) const;
  int GetCount(std::string_view row) const;
};
