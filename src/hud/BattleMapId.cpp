/*
 * Asks VORXMapProxy for the current map and turns no map into 0.
 */
#include "hud/BattleMapId.h"

#include "profile/VORXMapProxy.h"

namespace QM05 {

int CurBattleMapId() {
  const QM01::PVPMapModel* map = QM01::VORXMapProxy::Instance().FndCurMap();
  return map ? map->MapId : 0;
}

}  // namespace QM05
