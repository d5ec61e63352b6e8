#pragma once
#include <vector>

#include "profile/WeaponType.h"

namespace QM01 {

struct WeaponItemData;

// One tab of the shop: its cards cheapest first, the selection it remembers and the best value
// of each stat, which the stat bars measure against.
struct WeaponTypeData {
  QM01::WeaponType WeaponType = QM01::WeaponType::Pistol;
  int SelectWeaponId = -1;
  int EquipWeaponId = -1;
  // Point into the page's WeaponItemDic.
  std::vector<WeaponItemData*> WeaponItemList;
  float MaxDamage = 0;
  int MaxAmmo = 0;
  float MaxFireRate = 0;
  float MaxRange = 0;

  bool Holds(int weaponId) const;
};

}  // namespace QM01
