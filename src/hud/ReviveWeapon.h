#pragma once
#include <string>
#include <utility>

namespace QM05 {

// One weapon as the HUD offers or shows it equipped.
class ReviveWeapon {
 public:
  ReviveWeapon() = default;
  ReviveWeapon(int id, std::string name, bool unLocked, int tryWeapon, int weaponLv)
      : ID(id),
        Name(std::move(name)),
        UnLocked(unLocked),
        TryWeapon(tryWeapon),
        WeaponLv(weaponLv) {}

  int ID = 0;
  std::string Name;
  bool UnLocked = false;
  int TryWeapon = 0;
  int WeaponLv = 0;
};

}  // namespace QM05
