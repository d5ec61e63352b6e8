#pragma once
#include <string>

#include "modes/PvpSettleMentAllPlayerInfo.h"

namespace QM01 {

// The zombie scoreboard: every line ranked by kills over both camps, score and gold columns, and
// the player's gold credited when the lines are bound.
class ZombieSettleMentAllPlayerInfo : public PvpSettleMentAllPlayerInfo {
 public:
  static void Describe(engine::Fields&) {}
  std::string ComponentName() const override { return "ZombieSettleMentAllPlayerInfo"; }

  // Ranks 1 (most kills) to n over both camps, blue first; equal kills keep their order.
  static void RankByKills(const PVPSettleMentPageData& page);
  // Only the match's top killer is liked more.
  int LikeCount(int teamOrder) const override;

 protected:
  std::string RowName() const override { return "ZombieSettleMentInfoItem"; }
  void PrepareRows() override { RankByKills(*pageData); }
  void ShowCoins() override;
};

}  // namespace QM01
