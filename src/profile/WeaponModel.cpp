#include "profile/WeaponModel.h"

#include <algorithm>

#include "engine/store/KeyValueStore.h"
#include "framework/ViewDispatcher.h"
#include "profile/ViewEnum.h"

namespace QM01 {
namespace {

engine::KeyValueStore& store() { return engine::KeyValueStore::Current(); }

void Announce(ViewEnum id, const engine::Payload& payload) {
  HxFramework::MVC::ViewDispatcher::Instance().Dispatch(static_cast<int>(id), payload);
}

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

WeaponModel::WeaponModel(int id, bool isUnLockAllWeapon, WeaponEnum weaponEnum) : Id(id) {
  curFragment_ = store().GetInt(Key("CurFragment", Id), 0);
  if (isUnLockAllWeapon)
    SetUnLocked(true);
  else
    unLocked_ = store().GetInt(Key("UnLocked", Id), Id == 0 ? 1 : 0) == 1;
  // Read after the unlock, so a saved trial survives the all-weapons switch.
  tryUseCnt_ = store().GetInt(Key("TryUseCnt", Id), 0);
  obtainCount_ = store().GetInt(Key("ObtainCount", Id), DefaultObtainCount(weaponEnum));
}

bool WeaponModel::HasApproach(ApproachEnum approach) const {
  return std::find(ApproachEnumList.begin(), ApproachEnumList.end(), approach) !=
         ApproachEnumList.end();
}

void WeaponModel::SetCurFragment(int value) {
  curFragment_ = value;
  store().SetInt(Key("CurFragment", Id), value);
}

void WeaponModel::SetUnLocked(bool value) {
  unLocked_ = value;
  store().SetInt(Key("UnLocked", Id), value ? 1 : 0);
  if (!value) return;
  tryUseCnt_ = 0;
  Announce(ViewEnum::WeaponUnLock, Id);
}

void WeaponModel::SetTryUseCnt(int value) {
  tryUseCnt_ = std::max(0, value);
  store().SetInt(Key("TryUseCnt", Id), tryUseCnt_);
  Announce(ViewEnum::WeaponTryUse, this);
}

int WeaponModel::ObtainCount() const { return std::max(0, obtainCount_); }

void WeaponModel::SetObtainCount(int value) {
  obtainCount_ = std::max(0, value);
  store().SetInt(Key("ObtainCount", Id), obtainCount_);
  Announce(ViewEnum::WeaponObtainCntChanged, this);
}

void WeaponModel::AddFragment(int fragmentNum) {
  SetCurFragment(CurFragment() + fragmentNum);
  if (CurFragment() >= FragmentsNumber) SetUnLocked(true);
}

}  // namespace QM01
