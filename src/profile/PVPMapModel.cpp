/*
 * Keeps one map's unlock state, MVP count and trophies in step with the store, announcing unlocks
 * and MVP counts but not trophies to the views.
 */
#include "profile/PVPMapModel.h"

#include <algorithm>
#include <string>

#include "framework/ViewDispatcher.h"
#include "profile/ViewEnum.h"

namespace QM01 {
namespace {

void Raise(ViewEnum id, const engine::Payload& payload) {
  HxFramework::MVC::ViewDispatcher::Instance().Dispatch(static_cast<int>(id), payload);
}

}  // namespace

PVPMapModel::PVPMapModel(int id, int mapId, ::GameMode mode)
    : Id(id),
      MapId(mapId),
      GameMode(mode),
      unlocked_(Key(mode, "MapModel_Unlocked_", mapId), false),
      mvpCnt_(Key(mode, "MapModel_MVPCnt", mapId), 0),
      curCup_(Key(mode, "MapModel_CurCup", mapId), 0) {
  // The first map of every list is open from the start.
  if (mapId == 1)
    unlocked_.Hold(true);
  else
    unlocked_.Load();
  curCup_.Load();
  LastCup = curCup_.Get();
}

// Saved progress is found only through this exact text: a mode named Team, the property
// MapModel_CurCup and map 2 give TeamMapModel_CurCup2.
std::string PVPMapModel::Key(::GameMode mode, std::string_view property, int mapId) {
  std::string key(engine::EnumNames<::GameMode>::Name(mode));
  key += property;
  key += std::to_string(mapId);
  return key;
}

void PVPMapModel::SetUnlocked(bool value) {
  unlocked_.Set(value);
  Raise(ViewEnum::PVPMapUnlock, MapId);
}

int PVPMapModel::MVPCnt() const {
  if (!mvpCntLoaded_) mvpCnt_.Load();
  mvpCntLoaded_ = true;
  return mvpCnt_.Get();
}

void PVPMapModel::SetMVPCnt(int value) {
  mvpCnt_.Set(value);
  mvpCntLoaded_ = true;
  Raise(ViewEnum::PVPMapMVPCntModified, this);
}

void PVPMapModel::SetCurCup(int value) {
  // MaxCup has to be filled in first, since 0 would force every value to 0. With MaxCup 500, a
  // change from 480 to 510 stores 500 and sets LastCup to 480.
  if (value < 0) value = 0;
  if (value > MaxCup) value = MaxCup;
  LastCup = curCup_.Get();
  curCup_.Set(value);
}

}  // namespace QM01
