#pragma once
#include <string>

#include "profile/RewardItemCarrier.h"

namespace QM01 {

// What one lottery draw pays: a prop, coins, or nothing (with the reason, which is not shown).
struct LotteryOutcome {
  enum class Kind { Prop, Coin, Fail };

  Kind kind = Kind::Fail;
  RewardItemCarrier item;
  int coins = 0;
  std::string reason;
};

}  // namespace QM01
