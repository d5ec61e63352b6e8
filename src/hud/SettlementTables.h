#pragma once
#include <memory>
#include <vector>

#include "hud/AIPVPSettleMentData.h"
#include "hud/PlayerPVPSettleMentData.h"
#include "profile/PVPCamp.h"
#include "profile/PVPInfoModel.h"

namespace QM05 {

// The two result tables of a team-style match, built from its roster when the HUD hands over
// to the settlement: the MVP settled, the player's row first in its camp, each camp sorted by
// experience.
struct SettlementTables {
  using Rows = std::vector<std::shared_ptr<AIPVPSettleMentData>>;

  Rows blue;
  Rows red;
  PVPCamp winCamp = PVPCamp::RED;
  PVPCamp playerCamp = PVPCamp::RED;
  std::shared_ptr<PlayerPVPSettleMentData> player;

  // Marks the MVP on the roster and settles the player's win flag; a roster without a player
  // row gives empty tables.
  static SettlementTables Build(QM01::PVPInfoModel& info);

  // Build's steps on their own, for the scoreboards that order their camps their own way.
  // Settles the player's win flag, then marks the MVP: the player on a tie with the best bot.
  // The roster must hold a player row.
  static void SettleMvp(QM01::PVPInfoModel& info);
  // The player's row from the profile and the roster's player entry, MVP already settled.
  static std::shared_ptr<PlayerPVPSettleMentData> PlayerRow(const QM01::PVPInfoModel& info);
  static std::shared_ptr<AIPVPSettleMentData> AiRow(const QM01::PVPAIInfo& ai);
};

}  // namespace QM05
