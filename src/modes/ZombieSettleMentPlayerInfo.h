#pragma once
#include <string>

#include "modes/PvpSettleMentPlayerInfo.h"

namespace QM01 {

// The player's page of the zombie results: the team page without sharing.
class ZombieSettleMentPlayerInfo : public PvpSettleMentPlayerInfo {
 public:
  static void Describe(engine::Fields&) {}
  std::string ComponentName() const override { return "ZombieSettleMentPlayerInfo"; }
};

}  // namespace QM01
