#pragma once
#include <string>
#include <vector>

#include "profile/ApproachEnum.h"
#include "profile/PropEnum.h"
#include "profile/WeaponEnum.h"
#include "profile/WeaponType.h"

namespace QM01 {

class WeaponModel;

// The shop's copy of one weapon or consumable; the shop's events keep it in step.
struct WeaponItemData {
  int Id = 0;
  std::string DisplayName;
  QM01::WeaponType WeaponType = QM01::WeaponType::Pistol;
  ::WeaponEnum WeaponEnum = ::WeaponEnum::None;
  std::vector<ApproachEnum> ApproachList;
  PropEnum PropType = PropEnum::None;
  float Damage = 0;
  float Range = 0;
  float FireRate = 0;
  float MagazineCapacity = 0;
  int Ammo = 0;
  int FragmentsNumber = 0;
  int Price = 0;
  int CurFragment = 0;
  bool UnLocked = false;
  int TryUseCnt = 0;
  int ObtainCnt = 0;

  static WeaponItemData From(const WeaponModel& model);
  bool HasApproach(ApproachEnum approach) const;
};

}  // namespace QM01
