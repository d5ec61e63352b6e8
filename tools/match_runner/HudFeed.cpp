/*
 * Listens to the HUD's view events and keeps what they say in public fields, which the pilot and
 * other callers read between events. The constructor ties each view id to one handler and the
 * destructor unties them all. Some fields mirror the latest value, others add up over the match,
 * and the flags are only ever raised here, so lowering one is up to its reader.
 */
#include "HudFeed.h"

#include <algorithm>
#include <utility>

#include "engine/core/Payload.h"
#include "framework/Handler.h"
#include "framework/ViewDispatcher.h"

namespace {

using engine::Payload;
using engine::PayloadCast;
using engine::Ref;
using engine::Transform;
using List = std::vector<Payload>;

// The in-match view ids of the HUD.
enum View : int {
  // These numbers are the keys the listeners are registered under, so each must equal the id the
  // match dispatches; they have gaps and cannot be renumbered.
  AddNpcToRader = 0,
  RemoveNpcToRader = 1,
  SetPlayer = 2,
  RefreshHp = 3,
  RefreshRedScore = 4,
  RefreshBlueScore = 5,
  AddKillTips = 7,
  OpenSwitchWeaponPanle = 9,
  GameOver = 12,
  RefreshGrenadeNum = 14,
  RefreshMedkitNum = 15,
  OpenSupplyAmmoPanel = 21,
  GetDrowWweapon = 22,
  LeaveDrowWweapon = 23,
  WinTip = 26,
  OpenTestWeaponPanle = 31,
  ChangeZombieUI = 32,
};

}  // namespace

HudFeed::HudFeed(std::string playerName) : playerName_(std::move(playerName)) {
  Listen(AddNpcToRader, &HudFeed::OnAddNpc);
  Listen(RemoveNpcToRader, &HudFeed::OnRemoveNpc);
  Listen(SetPlayer, &HudFeed::OnSetPlayer);
  Listen(RefreshHp, &HudFeed::OnHp);
  Listen(RefreshRedScore, &HudFeed::OnRedScore);
  Listen(RefreshBlueScore, &HudFeed::OnBlueScore);
  Listen(AddKillTips, &HudFeed::OnKillTip);
  Listen(OpenSwitchWeaponPanle, &HudFeed::OnSwitchWindow);
  Listen(OpenTestWeaponPanle, &HudFeed::OnTrialOffer);
  Listen(GameOver, &HudFeed::OnSettlement);
  Listen(RefreshGrenadeNum, &HudFeed::OnGrenades);
  Listen(RefreshMedkitNum, &HudFeed::OnMedkits);
  Listen(OpenSupplyAmmoPanel, &HudFeed::OnAmmoOffer);
  Listen(GetDrowWweapon, &HudFeed::OnWeaponOffer);
  Listen(LeaveDrowWweapon, &HudFeed::OnWeaponLeft);
  Listen(WinTip, &HudFeed::OnWinTip);
  Listen(ChangeZombieUI, &HudFeed::OnZombieUI);
}

// Each callback captures this object, so none may stay registered after it is gone.
HudFeed::~HudFeed() {
  for (const auto& [key, handler] : handlers_) {
    HxFramework::MVC::ViewDispatcher::Instance().RemoveEventListener(key, handler);
  }
}

void HudFeed::Listen(int id, void (HudFeed::*handler)(const engine::Payload&)) {
  const HxFramework::Handler callback([this, handler](const Payload& p) { (this->*handler)(p); });
  HxFramework::MVC::ViewDispatcher::Instance().AddEventListener(id, callback);
  // The registered handler is kept with its id because removal needs both.
  handlers_.emplace_back(id, callback);
}

// The payload is a list: the mark's transform, then whether it is an enemy. A shorter list is
// ignored.
void HudFeed::OnAddNpc(const engine::Payload& p) {
  const List& list = PayloadCast<List>(p);
  if (list.size() < 2) return;
  (PayloadCast<bool>(list[1]) ? enemies : friends).push_back(PayloadCast<Ref<Transform>>(list[0]));
}

void HudFeed::OnRemoveNpc(const engine::Payload& p) {
  const Ref<Transform> gone = PayloadCast<Ref<Transform>>(p);
  // The removal does not say which side the mark was on, so both lists are searched.
  for (auto* marks : {&enemies, &friends})
    marks->erase(std::remove(marks->begin(), marks->end(), gone), marks->end());
}

void HudFeed::OnSetPlayer(const engine::Payload& p) { player = PayloadCast<Ref<Transform>>(p); }
void HudFeed::OnHp(const engine::Payload& p) { hp = PayloadCast<float>(p); }
void HudFeed::OnRedScore(const engine::Payload& p) { redScore = PayloadCast<int>(p); }
void HudFeed::OnBlueScore(const engine::Payload& p) { blueScore = PayloadCast<int>(p); }
void HudFeed::OnSwitchWindow(const engine::Payload&) { switchWindowOpened = true; }
// The offer that follows a revive holds the player like the window does; the start's false
// offers nothing.
void HudFeed::OnTrialOffer(const engine::Payload& p) {
  if (PayloadCast<bool>(p)) switchWindowOpened = true;
}
void HudFeed::OnGrenades(const engine::Payload& p) {
  const int now = PayloadCast<int>(p);
  // Only a drop counts as throws: 3 to 1 adds two, while a refill from 1 to 4 adds none. The first
  // count is compared with the initial 0 and so adds nothing.
  if (now < grenades) grenadesThrown += grenades - now;
  grenades = now;
}
void HudFeed::OnMedkits(const engine::Payload& p) { medkits = PayloadCast<int>(p); }
void HudFeed::OnAmmoOffer(const engine::Payload&) { ammoOffered = true; }
void HudFeed::OnWeaponOffer(const engine::Payload& p) {
  weaponOffered = PayloadCast<std::string>(p);
}
// An empty name stands for no weapon on offer.
void HudFeed::OnWeaponLeft(const engine::Payload&) { weaponOffered.clear(); }
// Stays without a value until the match tells the result, so a loss differs from no result yet.
void HudFeed::OnWinTip(const engine::Payload& p) { isWin = PayloadCast<bool>(p); }
void HudFeed::OnSettlement(const engine::Payload&) { settled = true; }
// The event alone is the signal, whatever it carries; from here on Targets() answers with friends
// instead of enemies.
void HudFeed::OnZombieUI(const engine::Payload&) { infected = true; }

void HudFeed::OnKillTip(const engine::Payload& p) {
  const List& list = PayloadCast<List>(p);
  if (list.size() < 2) return;
  const std::string& killer = PayloadCast<std::string>(list[0]);
  const std::string& victim = PayloadCast<std::string>(list[1]);
  killFeed.push_back(killer + " -> " + victim);
  // A killer's first kill creates the entry at zero before it is raised.
  ++killsBy[killer];
  if (killer == playerName_) ++playerKills;
  // Not an else: a player named as both killer and victim gets a kill and a death.
  if (victim == playerName_) ++playerDeaths;
}

// With the player on 9 and bots on 4 and 6 this gives 6; with no bot in the feed it gives 0.
int HudFeed::BestBotKills() const {
  int best = 0;
  for (const auto& [name, kills] : killsBy) {
    if (name != playerName_) best = std::max(best, kills);
  }
  return best;
}
