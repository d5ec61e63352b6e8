/*
 * Holds one level's saved progress in four stored values whose keys carry the level number. The
 * constructor loads them and derives the coin reward; afterwards each setter stores its value and
 * then announces the level to the views with a pointer to this model.
 */
#include "profile/PVELevelModel.h"

#include "framework/ViewDispatcher.h"
#include "profile/PlayerModelProxy.h"
#include "profile/ViewEnum.h"

namespace QM01 {
namespace {

constexpr int kCoinLevelStep = 5;
constexpr int kCoinsPerStep = 500;

std::string Key(const char* property, int leveId) {
  return std::string("PVELevelModel_") + property + "_" + std::to_string(leveId);
}

}  // namespace

PVELevelModel::PVELevelModel(int id, int leveId)
    : Id(id),
      LeveId(leveId),
      unlocked_(Key("Unlocked", leveId), false),
      starCnt_(Key("StarCnt", leveId), 0),
      isReceiveCoin_(Key("IsReceiveCoin", leveId), false),
      passLevelCnt_(Key("PassLevelCnt", leveId), 0) {
  unlocked_.Load();
  // Sets the stored value directly, because SetUnlocked would also reach into the player profile
  // and raise an event during construction.
  if (LeveId == 1 && !unlocked_.Get()) unlocked_.Set(true);
  starCnt_.Load();
  isReceiveCoin_.Load();
  // Level 10 gets 10 / 5 * 500 = 1000 coins. Level 7 gets none, and its flag is held at true so
  // that it reads as already collected.
  if (LeveId % kCoinLevelStep == 0)
    CoinCnt = LeveId / kCoinLevelStep * kCoinsPerStep;
  else
    isReceiveCoin_.Hold(true);
  passLevelCnt_.Load();
}

void PVELevelModel::Announce() {
  HxFramework::MVC::ViewDispatcher::Instance().Dispatch(
      static_cast<int>(ViewEnum::PVELevelModified), this);
}

void PVELevelModel::SetUnlocked(bool value) {
  unlocked_.Set(value);
  PlayerModel& player = PlayerModelProxy::Instance().PlayerModel();
  // The highest unlocked level only rises here: unlocking a lower level, or locking one again,
  // leaves it alone.
  if (value && player.PVEUnLockMaxLevelId() < LeveId) player.SetPVEUnLockMaxLevelId(LeveId);
  Announce();
}

void PVELevelModel::SetStarCnt(int value) {
  starCnt_.Set(value);
  Announce();
}

void PVELevelModel::SetIsReceiveCoin(bool value) {
  isReceiveCoin_.Set(value);
  Announce();
}

void PVELevelModel::SetPassLevelCnt(int value) {
  passLevelCnt_.Set(value);
  Announce();
}

}  // namespace QM01
