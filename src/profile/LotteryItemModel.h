#pragma once
#include <string>

#include "profile/PropEnum.h"
#include "profile/RewardQuality.h"

namespace QM01 {

// One reel item of the lottery with its slice [ProbabilityButtom, ProbabilityTop) of the weights.
struct LotteryItemModel {
  int Id = 0;
  // Grenade when the row's name is not a prop.
  PropEnum ItemType = PropEnum::Grenade;
  std::string Name;
  int Count = 0;
  int Probability = 0;
  RewardQuality Quality = RewardQuality::None;
  int ProbabilityTop = 0;
  int ProbabilityButtom = 0;
};

}  // namespace QM01
