#include "profile/ZombieMapProxy.h"

#include <string>

#include "data/tables/ZombieMapData.h"
#include "profile/PlayerModelProxy.h"

namespace QM01 {

ZombieMapProxy::ZombieMapProxy() {
  const ZombieMapData table;
  table.RequireRows();
  for (int i = 0; i < table.m_Num; ++i) {
    const std::string row = std::to_string(i);
    PVPMapModel& map = AddMap(i, table.GetMapId(row), GameMode::Zombie);
    map.MapName = table.GetMapName(row);
    map.MapUnlockLevel = table.GetMapUnlockLevel(row);
  }
}

PVPMapModel* ZombieMapProxy::FndCurMap() const {
  return MapAt(PlayerModelProxy::Instance().PlayerModel().CurZombieMapId());
}

}  // namespace QM01
