/*
 * Reads the team maps, attaches a reward box to those that name one, and looks maps up by position
 * for the commands. The opened flag lives in the box and the MVP count in the map, so the
 * operations here find the right object and forward the change. A position without a map changes
 * nothing.
 */
#include "profile/PVPMapProxy.h"

#include <utility>

#include "data/tables/PVPMapData.h"
#include "profile/PlayerModelProxy.h"
#include "profile/Saturating.h"
#include "profile/WatchADRewardBoxModelProxy.h"

namespace QM01 {

PVPMapProxy::PVPMapProxy() {
  ReadRankedMaps<PVPMapData>(GameMode::Team);
  // Needs the maps already read, since it matches box names against MapList.
  AttachGiftBoxes();
}

// Every map naming a box row gets its own box over the row's one parsed list; a later row of the
// same name wins.
void PVPMapProxy::AttachGiftBoxes() {
  auto& rewards = WatchADRewardBoxModelProxy::Instance();
  const auto& boxes = rewards.GiftBoxDataList();
  for (std::size_t k = 0; k < boxes.size(); ++k) {
    const GiftBoxData& box = boxes[k];
    auto items = std::make_shared<const std::vector<GiftBoxRewardItemModel>>(
        rewards.AnalysisProps(box.PropSring));
    for (PVPMapModel* map : MapList())
      if (map->GiftBoxName == box.Name)
        map->GiftBox = CreateGiftBox(static_cast<int>(k), map->MapId, box, items);
  }
}

std::unique_ptr<PVPMapGiftBoxModel> PVPMapProxy::CreateGiftBox(
    int id, int mapId, const GiftBoxData& box,
    std::shared_ptr<const std::vector<GiftBoxRewardItemModel>> items) const {
  // The constructor loads the opened flag by mapId; id is just the box row's position.
  auto model = std::make_unique<PVPMapGiftBoxModel>(id, mapId, box.Name);
  model->SetItemList(std::move(items));
  model->SetGiftBoxEnum(box.BoxEnum);
  return model;
}

// Null when the profile's map id has no map in the list.
PVPMapModel* PVPMapProxy::FndCurMap() const {
  return MapAt(PlayerModelProxy::Instance().PlayerModel().CurPVPMapId());
}

void PVPMapProxy::OpenGiftBox(int position) {
  PVPMapModel* map = MapAt(position);
  if (map && map->GiftBox) map->GiftBox->SetIsOpened(true);
}

void PVPMapProxy::PVPMapObtainMVP(int position) {
  if (PVPMapModel* map = MapAt(position)) map->SetMVPCnt(SaturatingAdd(map->MVPCnt(), 1));
}

}  // namespace QM01
