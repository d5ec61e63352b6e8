#include "profile/PVELevelModel.h"

#include "engine/store/KeyValueStore.h"
#include "framework/ViewDispatcher.h"
#include "profile/PlayerModelProxy.h"
#include "profile/ViewEnum.h"

namespace QM01 {
namespace {

constexpr int kCoinLevelStep = 5;
constexpr int kCoinsPerStep = 500;

engine::KeyValueStore& store() { return engine::KeyValueStore::Current(); }

std::string Key(const char* property, int leveId) {
  return std::string("PVELevelModel_") + property + "_" + std::to_string(leveId);
}

}  // namespace

PVELevelModel::PVELevelModel(int id, int leveId) : Id(id), LeveId(leveId) {
  const int unlocked = store().GetInt(Key("Unlocked", LeveId), 0);
  unlocked_ = unlocked == 1;
  if (LeveId == 1 && unlocked != 1) {
    store().SetInt(Key("Unlocked", LeveId), 1);
    unlocked_ = true;
  }
  starCnt_ = store().GetInt(Key("StarCnt", LeveId), 0);
  const int received = store().GetInt(Key("IsReceiveCoin", LeveId), 0);
  isReceiveCoin_ = received == 1;
  if (LeveId % kCoinLevelStep == 0)
    CoinCnt = LeveId / kCoinLevelStep * kCoinsPerStep;
  else
    isReceiveCoin_ = true;
  passLevelCnt_ = store().GetInt(Key("PassLevelCnt", LeveId), 0);
}

void PVELevelModel::Announce() {
  HxFramework::MVC::ViewDispatcher::Instance().Dispatch(
      static_cast<int>(ViewEnum::PVELevelModified), this);
}

void PVELevelModel::SetUnlocked(bool value) {
  unlocked_ = value;
  store().SetInt(Key("Unlocked", LeveId), value ? 1 : 0);
  PlayerModel& player = PlayerModelProxy::Instance().PlayerModel();
  if (value && player.PVEUnLockMaxLevelId() < LeveId) player.SetPVEUnLockMaxLevelId(LeveId);
  Announce();
}

void PVELevelModel::SetStarCnt(int value) {
  starCnt_ = value;
  store().SetInt(Key("StarCnt", LeveId), value);
  Announce();
}

void PVELevelModel::SetIsReceiveCoin(bool value) {
  isReceiveCoin_ = value;
  store().SetInt(Key("IsReceiveCoin", LeveId), value ? 1 : 0);
  Announce();
}

void PVELevelModel::SetPassLevelCnt(int value) {
  passLevelCnt_ = value;
  store().SetInt(Key("PassLevelCnt", LeveId), value);
  Announce();
}

}  // namespace QM01
