#include "profile/PVPMapModel.h"

#include <algorithm>
#include <string>

#include "engine/store/KeyValueStore.h"
#include "framework/ViewDispatcher.h"
#include "profile/ViewEnum.h"

namespace QM01 {
namespace {

engine::KeyValueStore& Store() { return engine::KeyValueStore::Current(); }

void Raise(ViewEnum id, const engine::Payload& payload) {
  HxFramework::MVC::ViewDispatcher::Instance().Dispatch(static_cast<int>(id), payload);
}

}  // namespace

PVPMapModel::PVPMapModel(int id, int mapId, ::GameMode mode)
    : Id(id), MapId(mapId), GameMode(mode) {
  // The first map of every list is open from the start.
  unlocked_ = mapId == 1 || Store().GetInt(Key("MapModel_Unlocked_"), 0) == 1;
  curCup_ = Store().GetInt(Key("MapModel_CurCup"), 0);
  LastCup = curCup_;
}

std::string PVPMapModel::Key(std::string_view property) const {
  std::string key(engine::EnumNames<::GameMode>::Name(GameMode));
  key += property;
  key += std::to_string(MapId);
  return key;
}

void PVPMapModel::SetUnlocked(bool value) {
  unlocked_ = value;
  Store().SetInt(Key("MapModel_Unlocked_"), value ? 1 : 0);
  Raise(ViewEnum::PVPMapUnlock, MapId);
}

int PVPMapModel::MVPCnt() const {
  if (mvpCnt_ < 0) mvpCnt_ = Store().GetInt(Key("MapModel_MVPCnt"), 0);
  return mvpCnt_;
}

void PVPMapModel::SetMVPCnt(int value) {
  mvpCnt_ = value;
  Store().SetInt(Key("MapModel_MVPCnt"), value);
  Raise(ViewEnum::PVPMapMVPCntModified, this);
}

void PVPMapModel::SetCurCup(int value) {
  if (value < 0) value = 0;
  if (value > MaxCup) value = MaxCup;
  LastCup = curCup_;
  curCup_ = value;
  Store().SetInt(Key("MapModel_CurCup"), value);
}

}  // namespace QM01
