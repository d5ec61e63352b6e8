/*
 * Reads its ranked maps once on construction and finds the current one by the id PlayerModel
 * holds.
 */
#include "profile/VORXMapProxy.h"

#include "data/tables/VORXMapData.h"
#include "profile/PlayerModelProxy.h"

namespace QM01 {

VORXMapProxy::VORXMapProxy() { ReadRankedMaps<VORXMapData>(GameMode::BattleGrounds); }

PVPMapModel* VORXMapProxy::FndCurMap() const {
  return MapAt(PlayerModelProxy::Instance().PlayerModel().CurVORXMapId());
}

}  // namespace QM01
