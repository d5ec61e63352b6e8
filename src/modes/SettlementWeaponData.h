#pragma once
#include <string>

#include "profile/WeaponEnum.h"

namespace QM01 {

// The main-plot weapon's fragment state, as the level panel and the level results show it.
struct SettlementWeaponData {
  WeaponEnum WeaponNameEnum{};
  int WeaponId = 0;
  // The weapon's name, also its picture under "WeaponUI/".
  std::string WeaponName;
  int CurFragment = 0;
  int FragmentsNumber = 0;
  bool WeaponLocked = false;
};

}  // namespace QM01
