#pragma once
#include <string>
#include <string_view>

#include "data/BaseData.h"

// The ad-reward boxes and single ad-reward props. Read from "ADReward.txt" when constructed.
class ADRewardData : public BaseData {
 public:
  ADRewardData();

  const std::string& GetName(std::string_view row) const;
  const std::string& GetDisplayName(std::string_view row) const;
  int GetFreeTimes(std::string_view row) const;
  const std::string& GetProps(std::string_view row) const;
};
