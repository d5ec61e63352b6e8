#pragma once
#include <vector>

#include "profile/WeaponModel.h"
#include "profile/WeaponType.h"

namespace QM01 {

// The weapons of one type and the saved id of the equipped one (-1 for none).
class WeaponTypeModel {
 public:
  // `weaponList` holds at least one weapon, all of one type, in row order.
  explicit WeaponTypeModel(std::vector<WeaponModel*> weaponList);

  QM01::WeaponType WeaponType;
  std::vector<WeaponModel*> WeaponList;

  int EquipWeaponId() const { return equipWeaponId_; }
  // Any id is stored and announced; only a weapon of this type changes the type in hand.
  void SetEquipWeaponId(int value);

 private:
  int equipWeaponId_ = -1;
};

}  // namespace QM01
