/*
 * Sorts the weapons into lists and draws random offers from them. FillChangeWeaponList builds the
 * locked, unlocked and full lists of profile models, and PveRandomWeapon draws the trial weapon
 * from the locked one. The revive offers have their own lists: callers fill them through
 * AddToWeaponList, then RandomReviveWeapon draws from them and clears them, so each round needs a
 * new fill. Equipped weapons recorded by SetEquipped are kept out of those offers.
 */
#include "hud/GamePageData.h"

#include <algorithm>

#include "engine/core/EnumNames.h"
#include "engine/core/Random.h"
#include "engine/core/StaticState.h"
#include "profile/GameInfoProxy.h"
#include "profile/GameMode.h"
#include "profile/WeaponEnum.h"
#include "profile/WeaponProxy.h"

namespace QM05 {

using QM01::WeaponType;

std::optional<ReviveWeapon>& GamePageData::PveTestWeapon() {
  static std::optional<ReviveWeapon> weapon;
  // Runs on the first call only, registering one reset of the shared value with StaticState.
  static const bool registered = (engine::StaticState::Register([] { weapon.reset(); }), true);
  (void)registered;
  return weapon;
}

void GamePageData::AddToWeaponList(WeaponType type, const ReviveWeapon& weapon, bool unLocked) {
  switch (type) {
    case WeaponType::Pistol:
      (unLocked ? UnLockPistolList : LockPistolList).push_back(weapon);
      break;
    case WeaponType::Sniper:
      (unLocked ? UnLockSniperList : LockSniperList).push_back(weapon);
      break;
    case WeaponType::Assault:
      (unLocked ? UnLockAutomaticList : LockAutomaticList).push_back(weapon);
      break;
    // Knives, launchers and props have no revive list and are dropped.
    default:
      break;
  }
}

void GamePageData::FillChangeWeaponList() {
  UnLockList.clear();
  LockList.clear();
  WeaponList.clear();
  for (QM01::WeaponModel* weapon : QM01::WeaponProxy::Instance().WeaponList()) {
    if (weapon->WeaponType != WeaponType::Prop) AddToChangeWeaponList(weapon);
  }
}

void GamePageData::AddToChangeWeaponList(QM01::WeaponModel* weapon) {
  const ::GameMode mode = QM01::GameInfoProxy::Instance().GameMode;
  const WeaponType type = weapon->WeaponType;
  // Sniper and Knife keep one type each, MountainSnipe takes all but knives, and other modes take
  // everything.
  if (mode == ::GameMode::Sniper && type != WeaponType::Sniper) return;
  if (mode == ::GameMode::Knife && type != WeaponType::Knife) return;
  if (mode == ::GameMode::MountainSnipe && type == WeaponType::Knife) return;
  (weapon->UnLocked() ? UnLockList : LockList).push_back(weapon);
  WeaponList.push_back(weapon);
}

void GamePageData::AddToReviveWeapon(Offers& reviveWeapons, int index,
                                     std::vector<ReviveWeapon>& weapons,
                                     std::vector<ReviveWeapon>& spareWeapons) {
  // Chosen anew for each slot: with one weapon in the first list, slot 0 takes it and slots 1 to 3
  // draw from the spares.
  std::vector<ReviveWeapon>& from = weapons.empty() ? spareWeapons : weapons;
  if (from.empty()) {
    reviveWeapons[static_cast<std::size_t>(index)] = ReviveWeapon();
    return;
  }
  const int pick = engine::Random::Range(0, static_cast<int>(from.size()));
  reviveWeapons[static_cast<std::size_t>(index)] = from[static_cast<std::size_t>(pick)];
  // Taken out of its list so that a later slot cannot draw it again.
  from.erase(from.begin() + pick);
}

namespace {

void RemoveNamed(std::vector<ReviveWeapon>& list, const std::optional<ReviveWeapon>& equipped) {
  if (!equipped) return;
  const auto found = std::find_if(list.begin(), list.end(),
                                  [&](const ReviveWeapon& w) { return w.Name == equipped->Name; });
  if (found != list.end()) list.erase(found);
}

}  // namespace

void GamePageData::RandomReviveWeapon() {
  struct Kind {
    const std::optional<ReviveWeapon>& equipped;
    Offers& offers;
    std::vector<ReviveWeapon>& owned;
    std::vector<ReviveWeapon>& notOwned;
  };
  const Kind kinds[] = {
      {CurEquipAutomatic, ReviveAutomatics, UnLockAutomaticList, LockAutomaticList},
      {CurEquipSniper, ReviveSnipers, UnLockSniperList, LockSniperList},
      {CurEquipPistol, RevivePistols, UnLockPistolList, LockPistolList},
  };
  for (const Kind& kind : kinds) {
    // The equipped weapon goes first, so it is not offered back. Locked weapons are drawn before
    // owned ones: with three locked and two owned, slots 0 to 2 are locked and slot 3 is one of
    // the owned.
    RemoveNamed(kind.owned, kind.equipped);
    RemoveNamed(kind.notOwned, kind.equipped);
    for (int slot = 0; slot < 4; ++slot)
      AddToReviveWeapon(kind.offers, slot, kind.notOwned, kind.owned);
    kind.owned.clear();
    kind.notOwned.clear();
  }
}

bool GamePageData::PveRandomWeapon() {
  std::vector<ReviveWeapon> offers;
  for (const QM01::WeaponModel* weapon : LockList) {
    offers.emplace_back(weapon->Id, weapon->Name, weapon->UnLocked(), weapon->TryWeapon,
                        weapon->WeaponLevel);
  }
  if (offers.empty()) return false;
  const int pick = engine::Random::Range(0, static_cast<int>(offers.size()));
  PveTestWeapon() = offers[static_cast<std::size_t>(pick)];
  // The stored name is turned back into an enum to find the model; if either step fails,
  // PveTestWeaponType keeps its earlier value.
  const auto name = engine::EnumNames<::WeaponEnum>::Parse(PveTestWeapon()->Name);
  const QM01::WeaponModel* model =
      name ? QM01::WeaponProxy::Instance().FindWeaponByWeaponNameEnum(*name) : nullptr;
  if (model) PveTestWeaponType = model->WeaponType;
  return true;
}

const std::optional<ReviveWeapon>& GamePageData::EquippedForSlot(int slot) const {
  // Static because the function returns a reference, which must outlive the call.
  static const std::optional<ReviveWeapon> none;
  switch (slot) {
    case 0:
      return CurEquipAutomatic;
    case 1:
      return CurEquipSniper;
    case 2:
      return CurEquipRPG;
    case 3:
      return CurEquipPistol;
    default:
      return none;
  }
}

// The numbers must match the cases of EquippedForSlot: a sniper rifle gives 1, which reads
// CurEquipSniper.
int GamePageData::SlotOf(WeaponType type) {
  switch (type) {
    case WeaponType::Pistol:
      return 3;
    case WeaponType::Sniper:
      return 1;
    case WeaponType::RPG:
      return 2;
    case WeaponType::Knife:
      return -1;
    default:
      return 0;
  }
}

void GamePageData::SetEquipped(WeaponType type, const ReviveWeapon& weapon) {
  switch (type) {
    case WeaponType::Pistol:
      CurEquipPistol = weapon;
      break;
    case WeaponType::Assault:
      CurEquipAutomatic = weapon;
      break;
    case WeaponType::Sniper:
      CurEquipSniper = weapon;
      break;
    case WeaponType::RPG:
      CurEquipRPG = weapon;
      break;
    default:
      break;
  }
}

}  // namespace QM05
