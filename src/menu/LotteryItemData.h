#pragma once
#include "profile/LotteryItemModel.h"
#include "profile/RewardItemCarrier.h"

namespace QM01 {

// One reel symbol of the lottery: a reward item keyed by its row of the lottery table.
struct LotteryItemData : RewardItemCarrier {
  // The row number; the reel cells are found by it. The carrier's own id stays 0.
  int Id = 0;
  // The row's weight.
  int Probability = 0;

  static LotteryItemData From(const LotteryItemModel& model);
};

}  // namespace QM01
