#pragma once

namespace QM01 {

// The PVE or mountain-snipe match to play, with what the match counts and how it ended.
struct PVEInfoModel {
  // The PVE level id, or the mountain-snipe chapter id.
  int CurrentLevelId = 0;
  int EnemyNum = 0;
  int EnemyHP = 0;
  float EnemyDamage = 0;
  int KillNumber = 0;
  int HeadKillNumber = 0;
  int ClearanceTime = 0;
  bool IsClearance = false;
};

}  // namespace QM01
