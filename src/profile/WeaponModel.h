#pragma once
#include <string>
#include <vector>

#include "profile/ApproachEnum.h"
#include "profile/PropEnum.h"
#include "profile/StoredValue.h"
#include "profile/WeaponEnum.h"
#include "profile/WeaponType.h"

namespace QM01 {

// One row of the weapon table with the player's saved state for it. The saved keys carry the
// row index, so a row keeps its state even when its name does not parse.
class WeaponModel {
 public:
  WeaponModel(int id, bool isUnLockAllWeapon, WeaponEnum weaponEnum);

  int Id = 0;
  std::string Name;
  std::string DisplayName;
  int TryWeapon = 0;
  WeaponEnum WeaponNameEnum = WeaponEnum::None;
  QM01::WeaponType WeaponType = QM01::WeaponType::Pistol;
  PropEnum PropType = PropEnum::None;
  int UnlockSequence = 0;
  int FragmentsNumber = 0;
  float Damage = 0;
  float PveDamage = 0;
  int MagazineCapacity = 0;
  int Ammo = 0;
  int Range = 0;
  float FireRate = 0;
  float MoveSpeedBonus = 0;
  int Price = 0;
  int WeaponLevel = 0;
  std::vector<ApproachEnum> ApproachEnumList;

  bool HasApproach(ApproachEnum approach) const;

  int CurFragment() const { return curFragment_.Get(); }
  void SetCurFragment(int value);
  bool UnLocked() const { return unLocked_.Get(); }
  void SetUnLocked(bool value);
  int TryUseCnt() const { return tryUseCnt_.Get(); }
  void SetTryUseCnt(int value);
  int ObtainCount() const;
  void SetObtainCount(int value);

  // Unlocks at the threshold on every call that leaves the count there, owned or not.
  void AddFragment(int fragmentNum);

 private:
  // Keyed "Weapon_<property>_<row index>".
  StoredValue<int> curFragment_;
  StoredValue<bool> unLocked_;
  StoredValue<int> tryUseCnt_;
  StoredValue<int> obtainCount_;
};

}  // namespace QM01
