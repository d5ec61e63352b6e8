#pragma once
#include <optional>

#include "modes/GameLevelData.h"
#include "modes/PlayerSettlementData.h"
#include "modes/SettlementWeaponData.h"

namespace QM01 {

// What the level results panel shows; made empty by the panel and filled by its mediator.
struct SettlementPageData {
  int CurCoinCnt = 0;
  PlayerSettlementData PlayerData;
  GameLevelData LevelData;
  // The weapon the fragments go to; none in mountain snipe and once every fragment weapon is won.
  std::optional<SettlementWeaponData> WeaponData;
};

}  // namespace QM01
