#pragma once
#include <memory>

#include "hud/PlayerPVPSettleMentData.h"
#include "hud/SettlementTables.h"

namespace QM01 {

// What a camp match's scoreboard shows: both camps sorted by score, the player's row standing
// in its camp's list too, and the coins before this screen credited anything.
struct PVPSettleMentPageData {
  int CurCoinCnt = 0;
  QM05::SettlementTables::Rows AIBlueCampPVPDataList;
  QM05::SettlementTables::Rows AIRedCampPVPDataList;
  std::shared_ptr<QM05::PlayerPVPSettleMentData> PlayerPVPData;
};

}  // namespace QM01
