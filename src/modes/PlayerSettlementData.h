#pragma once

namespace QM01 {

// The player's side of a level result: the balance the coin fly starts from.
struct PlayerSettlementData {
  int CoinNumber = 0;
  // Never set: the panel reads the win from the level's result.
  bool IsLevelWin = false;
  bool IsGetAllWeapon = false;
  int WeaponDebrisId = 0;
};

}  // namespace QM01
