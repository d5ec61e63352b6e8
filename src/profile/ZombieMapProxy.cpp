#include "profile/ZombieMapProxy.h"

#include <string>

#include "data/tables/ZombieMapData.h"
#include "engine/core/Random.h"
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

namespace QM01 {

std::string ZombieMapProxy::GetCurMapName() const {
  const PVPMapModel* map = FndCurMap();
  if (!map) return {};
  // The first row is "Random" itself; the saved choice stays on it, so each start draws anew.
  if (map->MapName == "Random" && MapList().size() > 1) {
    map = MapList()[static_cast<std::size_t>(
        engine::Random::Range(1, static_cast<int>(MapList().size())))];
  }
  return map->MapName;
}

}  // namespace QM01
