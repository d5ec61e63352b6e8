/*
 * Keeps one weapon's saved progress in four stored values and announces changes to the views. The
 * constructor loads them under keys built from the row id; later the setters clamp, store and then
 * dispatch, so a listener already sees the new value. Fragments feed the unlock, and an unlock
 * ends any trial.
 */
#include "profile/WeaponModel.h"

#include <algorithm>

#include "framework/ViewDispatcher.h"
#include "profile/Saturating.h"
#include "profile/ViewEnum.h"

namespace QM01 {
namespace {

void Announce(ViewEnum id, const engine::Payload& payload) {
  HxFramework::MVC::ViewDispatcher::Instance().Dispatch(static_cast<int>(id), payload);
}

// Property "CurFragment" of row 3 gives "Weapon_CurFragment_3"; changing the format or the row
// order detaches existing saves.
std::string Key(const char* property, int id) {
  return std::string("Weapon_") + property + "_" + std::to_string(id);
}

// What a fresh profile holds of each consumable.
int DefaultObtainCount(WeaponEnum weaponEnum) {
  switch (weaponEnum) {
    case WeaponEnum::Helmet:
    case WeaponEnum::Boots:
    case WeaponEnum::BloodPack:
      return 3;
    case WeaponEnum::Grenade:
      return 5;
    case WeaponEnum::RPGbullet:
      return 10;
    default:
      return 0;
  }
}

}  // namespace

// Row 0 is unlocked by default. Table columns such as FragmentsNumber are still zero here and are
// filled in by the caller.
WeaponModel::WeaponModel(int id, bool isUnLockAllWeapon, WeaponEnum weaponEnum)
    : Id(id),
      curFragment_(Key("CurFragment", id), 0),
      unLocked_(Key("UnLocked", id), id == 0),
      tryUseCnt_(Key("TryUseCnt", id), 0),
      obtainCount_(Key("ObtainCount", id), DefaultObtainCount(weaponEnum)) {
  curFragment_.Load();
  // A negative saved count is taken as 0 in memory.
  curFragment_.Hold(std::max(0, curFragment_.Get()));
  if (isUnLockAllWeapon)
    SetUnLocked(true);
  else
    unLocked_.Load();
  // Read after the unlock, so a saved trial survives the all-weapons switch.
  tryUseCnt_.Load();
  obtainCount_.Load();
}

bool WeaponModel::HasApproach(ApproachEnum approach) const {
  return std::find(ApproachEnumList.begin(), ApproachEnumList.end(), approach) !=
         ApproachEnumList.end();
}

void WeaponModel::SetCurFragment(int value) { curFragment_.Set(std::max(0, value)); }

// Passing false only stores the value: no trial is touched and nothing is announced.
void WeaponModel::SetUnLocked(bool value) {
  unLocked_.Set(value);
  if (!value) return;
  // The trial ends with the unlock; its key keeps the old count.
  tryUseCnt_.Hold(0);
  Announce(ViewEnum::WeaponUnLock, Id);
}

void WeaponModel::SetTryUseCnt(int value) {
  tryUseCnt_.Set(std::max(0, value));
  Announce(ViewEnum::WeaponTryUse, this);
}

int WeaponModel::ObtainCount() const { return std::max(0, obtainCount_.Get()); }

void WeaponModel::SetObtainCount(int value) {
  obtainCount_.Set(std::max(0, value));
  Announce(ViewEnum::WeaponObtainCntChanged, this);
}

// With 8 fragments of 10 needed, adding 3 gives 11 and unlocks; the surplus stays in the count.
void WeaponModel::AddFragment(int fragmentNum) {
  SetCurFragment(SaturatingAdd(CurFragment(), fragmentNum));
  if (CurFragment() >= FragmentsNumber) SetUnLocked(true);
}

}  // namespace QM01
