#pragma once
#include <string>

#include "profile/StoredValue.h"

namespace QM01 {

// One PVE level with the player's saved state for it; keys carry the level number.
class PVELevelModel {
 public:
  // Level 1 is always playable; only every fifth level carries a coin reward.
  PVELevelModel(int id, int leveId);

  bool Unlocked() const { return unlocked_.Get(); }
  // Unlocking also raises the highest unlocked level number.
  void SetUnlocked(bool value);
  int StarCnt() const { return starCnt_.Get(); }
  void SetStarCnt(int value);
  bool IsReceiveCoin() const { return isReceiveCoin_.Get(); }
  void SetIsReceiveCoin(bool value);
  int PassLevelCnt() const { return passLevelCnt_.Get(); }
  void SetPassLevelCnt(int value);

  int Id = 0;
  int LeveId = 0;
  int EnemyNum = 0;
  int EnemyHP = 0;
  std::string MapName;
  float EnemyDamage = 0;
  int CoinCnt = 0;

 private:
  void Announce();

  // Keyed "PVELevelModel_<property>_<LeveId>".
  StoredValue<bool> unlocked_;
  StoredValue<int> starCnt_;
  StoredValue<bool> isReceiveCoin_;
  StoredValue<int> passLevelCnt_;
};

}  // namespace QM01
