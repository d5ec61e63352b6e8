#pragma once
#include <string>

namespace QM01 {

// One PVE level with the player's saved state for it; keys carry the level number.
class PVELevelModel {
 public:
  // Level 1 is always playable; only every fifth level carries a coin reward.
  PVELevelModel(int id, int leveId);

  bool Unlocked() const { return unlocked_; }
  // Unlocking also raises the highest unlocked level number.
  void SetUnlocked(bool value);
  int StarCnt() const { return starCnt_; }
  void SetStarCnt(int value);
  bool IsReceiveCoin() const { return isReceiveCoin_; }
  void SetIsReceiveCoin(bool value);
  int PassLevelCnt() const { return passLevelCnt_; }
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

  bool unlocked_ = false;
  int starCnt_ = 0;
  bool isReceiveCoin_ = false;
  int passLevelCnt_ = 0;
};

}  // namespace QM01
