#include "modes/ZombiePanelMediator.h"

#include <utility>

#include "engine/core/Random.h"
#include "modes/ZombiePanel.h"
#include "profile/PlayerModelProxy.h"
#include "profile/ViewEnum.h"
#include "profile/ZombieMapProxy.h"

namespace QM01 {

ZombiePanelMediator::ZombiePanelMediator(engine::Ref<engine::Component> panel)
    : Mediator(std::string(NAME), std::move(panel)) {}

::QM01::ZombiePanel* ZombiePanelMediator::ZombiePanel() const {
  return dynamic_cast<::QM01::ZombiePanel*>(ViewComponent().get());
}

// Zombie unlocks go out as the map-unlock event of every mode; the zombie-only event is heard
// too, should anything raise it.
void ZombiePanelMediator::OnRegister() {
  Mediator::OnRegister();
  using M = ZombiePanelMediator;
  const std::pair<ViewEnum, void (M::*)(const engine::Payload&)> bindings[] = {
      {ViewEnum::PlayerZombieMapIdModified, &M::OnSwitchMap},
      {ViewEnum::PVPMapUnlock, &M::OnUnLockMap},
      {ViewEnum::ZombieMapUnlock, &M::OnUnLockMap},
  };
  for (const auto& [id, handler] : bindings)
    AddEventListener(static_cast<int>(id), HxFramework::Handler::Of(this, handler));
}

// Zombie maps open by trophies as the team maps do; nothing else in the menu opens them.
void ZombiePanelMediator::InitPageData() {
  const PlayerModel& player = PlayerModelProxy::Instance().PlayerModel();
  ZombieMapProxy::Instance().CheckOrUnLockMap(player.CurCup());
  PageData.CurCoin = player.CurCoin();
  PageData.CurZombieMapId = player.CurZombieMapId();
  PageData.MapList.clear();
  for (const PVPMapModel* map : ZombieMapProxy::Instance().MapList())
    PageData.MapList.push_back({{map->MapId, map->MapName, map->Unlocked(), map->MapUnlockLevel}});
}

std::optional<std::string> ZombiePanelMediator::GetCurMapName() {
  const ZombieMapProxy& maps = ZombieMapProxy::Instance();
  const PVPMapModel* map = maps.FndCurMap();
  if (!map) map = maps.MapAt(1);
  if (!map) return std::nullopt;
  if (map->MapName != "Random") return map->MapName;
  const int count = static_cast<int>(maps.MapList().size());
  if (count < 2) return std::nullopt;
  // The first row is "Random" itself.
  return maps.MapList()[static_cast<std::size_t>(engine::Random::Range(1, count))]->MapName;
}

void ZombiePanelMediator::OnSwitchMap(const engine::Payload& p) {
  PageData.CurZombieMapId = engine::PayloadCast<int>(p);
  if (::QM01::ZombiePanel* panel = ZombiePanel()) panel->InitOrRelashMapUI();
}

// The event's id may name another mode's map, so every zombie map's flag is read again.
void ZombiePanelMediator::OnUnLockMap(const engine::Payload&) {
  const auto& maps = ZombieMapProxy::Instance().MapList();
  for (std::size_t k = 0; k < PageData.MapList.size() && k < maps.size(); ++k) {
    ZombiePageMapData& entry = PageData.MapList[k];
    if (entry.UnLocked || !maps[k]->Unlocked()) continue;
    entry.UnLocked = true;
    if (::QM01::ZombiePanel* panel = ZombiePanel()) panel->UnLockMap(entry.MapId);
  }
}

}  // namespace QM01
