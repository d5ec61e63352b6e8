/*
 * Copies a profile level into a plain value, so the panel draws from its page and not from the
 * model; LevelId comes from the model's LeveId.
 */
#include "modes/PVELevelData.h"

#include "profile/PVELevelModel.h"

namespace QM01 {

PVELevelData PVELevelData::From(const PVELevelModel& model) {
  PVELevelData level;
  level.LevelId = model.LeveId;
  level.EnemyNum = model.EnemyNum;
  level.EnemyHP = model.EnemyHP;
  level.MapName = model.MapName;
  level.Unlocked = model.Unlocked();
  level.StarCnt = model.StarCnt();
  level.CoinCnt = model.CoinCnt;
  level.IsReceiveCoin = model.IsReceiveCoin();
  level.PassLevelCnt = model.PassLevelCnt();
  return level;
}

}  // namespace QM01
