#pragma once
#include <string>

namespace QM01 {

class PVELevelModel;

// One PVE level as the level panel shows it, copied from the profile.
struct PVELevelData {
  int LevelId = 0;
  int EnemyNum = 0;
  int EnemyHP = 0;
  // The level's scene.
  std::string MapName;
  bool Unlocked = false;
  int StarCnt = 0;
  // The coin bubble's amount; 0 on levels without one.
  int CoinCnt = 0;
  // True once the bubble was collected, and on levels without one.
  bool IsReceiveCoin = false;
  int PassLevelCnt = 0;

  static PVELevelData From(const PVELevelModel& model);
};

}  // namespace QM01
