#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "data/BaseData.h"

// The weapons and consumables. Read from "Weapon.txt" when constructed.
class WeaponData : public BaseData {
 public:
  WeaponData();

  const std::string& GetName(std::string_view row) const;
  const std::string& GetDisplayName(std::string_view row) const;
  int GetTryWeapon(std::string_view row) const;
  int GetWeaponType(std::string_view row) const;
  int GetUnlockSequence(std::string_view row) const;
  int GetFragmentsNumber(std::string_view row) const;
  int GetDamage(std::string_view row) const;
  int GetMagazineCapacity(std::string_view row) const;
  int GetAmmo(std::string_view row) const;
  int GetRange(std::string_view row) const;
  float GetFireRate(std::string_view row) const;
  float GetMoveSpeedBonus(std::string_view row) const;
  int GetPrice(std::string_view row) const;
  const std::string& GetApproach(std::string_view row) const;
  // The "Approach" cell as numbers of the approach enumeration; blanks anywhere are allowed.
  std::vector<int> GetApproachList(std::string_view row) const;
  int GetPVEDamage(std::string_view row) const;
  int GetWeaponLevel(std::string_view row) const;
};
