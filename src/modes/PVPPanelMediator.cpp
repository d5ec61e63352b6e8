/*
 * Mirrors the team maps of the profile in a page record and keeps it current while the page is
 * open. InitPageData rebuilds the whole record; after that, three profile events each patch one
 * part of it and then tell the panel what to redraw. Handlers change the record before calling the
 * panel, because the panel reads its values from there. Map ids double as positions in the list,
 * so its order matters.
 */
#include "modes/PVPPanelMediator.h"

#include <utility>

#include "modes/PVPPanel.h"
#include "profile/PVPMapProxy.h"
#include "profile/PlayerModelProxy.h"
#include "profile/ViewEnum.h"

namespace QM01 {

namespace {

MapGiftBoxData CopyBox(const PVPMapGiftBoxModel& box) {
  MapGiftBoxData data;
  data.Id = box.Id();
  data.Name = box.Name();
  data.GiftBoxEnum = box.GiftBoxEnum();
  data.MapId = box.MapId;
  data.IsOpened = box.IsOpened();
  // A box without an item list gives a copy whose ItemList is empty.
  if (box.ItemList())
    for (const GiftBoxRewardItemModel& item : *box.ItemList())
      data.ItemList.push_back({item.RewardItemType, item.PropType, item.TopNumber,
                               item.ButtomNumber, item.Probability, item.Quality});
  return data;
}

}  // namespace

PVPPanelMediator::PVPPanelMediator(engine::Ref<engine::Component> panel)
    : Mediator(std::string(NAME), std::move(panel)) {}

::QM01::PVPPanel* PVPPanelMediator::PVPPanel() const {
  return dynamic_cast<::QM01::PVPPanel*>(ViewComponent().get());
}

void PVPPanelMediator::OnRegister() {
  Mediator::OnRegister();
  using M = PVPPanelMediator;
  // Each row ties a profile event to its handler, and the handlers all read the payload as an int
  // map id. A new event needs a row here to be heard.
  const std::pair<ViewEnum, void (M::*)(const engine::Payload&)> bindings[] = {
      {ViewEnum::PlayerPVPMapIdModified, &M::OnSwitchMap},
      {ViewEnum::PVPPanelMapGiftBoxOpenChanged, &M::OnMapGiftBoxOpenChanged},
      {ViewEnum::PVPMapUnlock, &M::OnUnLockMap},
  };
  for (const auto& [id, handler] : bindings)
    AddEventListener(static_cast<int>(id), HxFramework::Handler::Of(this, handler));
}

void PVPPanelMediator::InitPageData() {
  const PlayerModel& player = PlayerModelProxy::Instance().PlayerModel();
  PageData.CurCoin = player.CurCoin();
  PageData.CurPVPMapId = player.CurPVPMapId();
  // The list is refilled on later calls too; without the clear, the maps would be added a second
  // time.
  PageData.MapList.clear();
  // Table order is kept because Entry finds a map by position, not by comparing MapId.
  for (const PVPMapModel* map : PVPMapProxy::Instance().MapList()) {
    PVPPageMapData entry;
    entry.MapId = map->MapId;
    entry.Name = map->MapName;
    entry.UnLocked = map->Unlocked();
    entry.MVPCnt = map->MVPCnt();
    entry.MVPTopCnt = map->MVPTopCnt;
    entry.MapUnlockLevel = map->MapUnlockLevel;
    if (map->GiftBox) entry.GiftBoxData = CopyBox(*map->GiftBox);
    PageData.MapList.push_back(std::move(entry));
  }
}

PVPPageMapData* PVPPanelMediator::Entry(int mapId) {
  // Ids start at 1 and positions at 0: with four maps, ids 1 to 4 give positions 0 to 3, while 0
  // and 5 give null.
  if (mapId < 1 || mapId > static_cast<int>(PageData.MapList.size())) return nullptr;
  return &PageData.MapList[static_cast<std::size_t>(mapId - 1)];
}

std::optional<GiftBoxRewardCarrier> PVPPanelMediator::GetChapterRewardCarriers(
    const PVPPageMapData& map) const {
  if (!map.GiftBoxData) return std::nullopt;
  GiftBoxRewardCarrier carrier;
  carrier.GiftBoxEnum = map.GiftBoxData->GiftBoxEnum;
  // Items that do not convert to a reward are left out, so a box can yield a carrier with an empty
  // list. That differs from the empty optional above, which means the map has no box.
  for (const GiftBoxRewardItemData& item : map.GiftBoxData->ItemList)
    if (auto reward = GiftBoxRewardItemData::ChangeTypeToRewardItemCarrier(item))
      carrier.ItemList.push_back(std::move(*reward));
  return carrier;
}

std::string PVPPanelMediator::GetCurMapName() {
  const PVPMapProxy& maps = PVPMapProxy::Instance();
  const PVPMapModel* map = maps.FndCurMap();
  if (!map) map = maps.MapAt(1);
  // The name is empty only when neither the current map nor map 1 is found.
  return map ? map->MapName : std::string();
}

void PVPPanelMediator::OnSwitchMap(const engine::Payload& p) {
  // Set before the redraw, since the panel's PageMapId reads this field.
  PageData.CurPVPMapId = engine::PayloadCast<int>(p);
  if (::QM01::PVPPanel* panel = PVPPanel()) panel->InitOrRelashMapUI();
}

void PVPPanelMediator::OnMapGiftBoxOpenChanged(const engine::Payload& p) {
  const int mapId = engine::PayloadCast<int>(p);
  PVPPageMapData* entry = Entry(mapId);
  if (!entry || !entry->GiftBoxData) return;
  entry->GiftBoxData->IsOpened = true;
  if (::QM01::PVPPanel* panel = PVPPanel()) panel->OnMapGiftBoxChangedOption(mapId);
}

// Unlocks of every mode's maps carry their own ids, so the flag is read back from the team list.
void PVPPanelMediator::OnUnLockMap(const engine::Payload& p) {
  const int mapId = engine::PayloadCast<int>(p);
  PVPPageMapData* entry = Entry(mapId);
  const PVPMapModel* map = PVPMapProxy::Instance().MapAt(mapId);
  if (!entry || !map) return;
  entry->UnLocked = map->Unlocked();
  if (::QM01::PVPPanel* panel = PVPPanel()) panel->UnLockMap(mapId);
}

}  // namespace QM01
