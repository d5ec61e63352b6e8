#pragma once
#include "hud/AIPVPSettleMentData.h"

namespace QM05 {

// The player's row of a result table, with the match's outcome for the player.
class PlayerPVPSettleMentData : public AIPVPSettleMentData {
 public:
  bool IsWin = false;
  int GetCoinNumber = 0;
  int WinsStreak = 0;
};

}  // namespace QM05
