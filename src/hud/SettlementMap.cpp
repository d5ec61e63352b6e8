/*
 * Gives the settlement its stakes and writes the cup result back to the map they came from. Both
 * functions go through CurMap, so reading and writing follow the same game mode rule.
 */
#include "hud/SettlementMap.h"

#include "profile/GameInfoProxy.h"
#include "profile/PVPMapProxy.h"
#include "profile/VORXMapProxy.h"

namespace QM05 {

namespace {

// Null when the proxy has no current map, so both callers test the result before using it.
QM01::PVPMapModel* CurMap() {
  if (QM01::GameInfoProxy::Instance().GameMode == ::GameMode::BattleGrounds)
    return QM01::VORXMapProxy::Instance().FndCurMap();
  return QM01::PVPMapProxy::Instance().FndCurMap();
}

}  // namespace

SettlementMap SettlementMap::Current() {
  const QM01::PVPMapModel* map = CurMap();
  if (!map) return {};
  // Filled by position, so the order has to match the fields of SettlementMap.
  return {map->FeeCoin, map->WinCup, map->LoseCup};
}

void SettlementMap::AddCups(int change) {
  if (QM01::PVPMapModel* map = CurMap()) map->SetCurCup(map->CurCup() + change);
}

}  // namespace QM05
