/*
 * Chooses between two map proxies by mode and asks the chosen one for its list or its current map;
 * both calls choose alike, so the first map used as a fallback comes from the same list that was
 * searched.
 */
#include "modes/ModeMaps.h"

#include "profile/PVPMapProxy.h"
#include "profile/VORXMapProxy.h"

namespace QM01 {

const std::vector<PVPMapModel*>& ModeMaps::MapList(::GameMode mode) {
  if (mode == ::GameMode::BattleGrounds) return VORXMapProxy::Instance().MapList();
  return PVPMapProxy::Instance().MapList();
}

PVPMapModel* ModeMaps::CurMap(::GameMode mode) {
  PVPMapModel* map = mode == ::GameMode::BattleGrounds ? VORXMapProxy::Instance().FndCurMap()
                                                       : PVPMapProxy::Instance().FndCurMap();
  if (map) return map;
  const std::vector<PVPMapModel*>& maps = MapList(mode);
  return maps.empty() ? nullptr : maps.front();
}

}  // namespace QM01
