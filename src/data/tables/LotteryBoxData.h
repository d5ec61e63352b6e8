#pragma once
#include <string>
#include <string_view>

#include "data/BaseData.h"

// The lottery boxes (shipped, but nothing reads them). Read from "LotteryBox.txt" when constructed.
class LotteryBoxData : public BaseData {
 public:
  LotteryBoxData();

  const std::string& GetRewardItems(std::string_view row) const;
  int GetCount(std::string_view row) const;
};
