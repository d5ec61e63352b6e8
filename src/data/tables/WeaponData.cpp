/*
 * Loads the weapon table on construction and reads its cells by row key as text, whole numbers or
 * floats. Two columns get more than a plain read: the weapon type is bounded by its enumeration,
 * and the approach cell can be had either raw or parsed into a list of numbers.
 */
#include "data/tables/WeaponData.h"

#include "data/StringUtil.h"
#include "engine/core/TextFormat.h"
#include "profile/ApproachEnum.h"
#include "profile/WeaponType.h"

WeaponData::WeaponData() { InitData("Weapon.txt"); }

const std::string& WeaponData::GetName(std::string_view row) const { return CellText(row, "Name"); }

const std::string& WeaponData::GetDisplayName(std::string_view row) const {
  return CellText(row, "DisplayName");
}

int WeaponData::GetTryWeapon(std::string_view row) const { return CellInt(row, "TryWeapon"); }

// Pistol and Knife are the ends of the accepted range, so a type added outside them needs a new
// bound here.
int WeaponData::GetWeaponType(std::string_view row) const {
  return CellIntIn(row, "WeaponType", static_cast<int>(QM01::WeaponType::Pistol),
                   static_cast<int>(QM01::WeaponType::Knife));
}

int WeaponData::GetUnlockSequence(std::string_view row) const {
  return CellInt(row, "UnlockSequence");
}

int WeaponData::GetFragmentsNumber(std::string_view row) const {
  return CellInt(row, "FragmentsNumber");
}

int WeaponData::GetDamage(std::string_view row) const { return CellInt(row, "Damage"); }

int WeaponData::GetMagazineCapacity(std::string_view row) const {
  return CellInt(row, "MagazineCapacity");
}

int WeaponData::GetAmmo(std::string_view row) const { return CellInt(row, "Ammo"); }

int WeaponData::GetRange(std::string_view row) const { return CellInt(row, "Range"); }

float WeaponData::GetFireRate(std::string_view row) const { return CellFloat(row, "FireRate"); }

float WeaponData::GetMoveSpeedBonus(std::string_view row) const {
  return CellFloat(row, "MoveSpeedBonus");
}

int WeaponData::GetPrice(std::string_view row) const { return CellInt(row, "Price"); }

const std::string& WeaponData::GetApproach(std::string_view row) const {
  return CellText(row, "Approach");
}

std::vector<int> WeaponData::GetApproachList(std::string_view row) const {
  constexpr int kLast = static_cast<int>(QM01::ApproachEnum::Default);
  std::vector<int> approaches;
  for (const std::string& item : engine::TextFormat::Split(GetApproach(row), ',')) {
    // Blanks are removed after the split, so "0, 2" gives the items "0" and " 2" and then the
    // numbers 0 and 2, in cell order with duplicates kept.
    const auto value = engine::TextFormat::ParseInt(StringUtil::ReplaceWhitespace(item, ""));
    // Default doubles as the highest number allowed. The push below reads the value unchecked, so
    // it relies on CellFault not returning.
    if (!value || *value < 0 || *value > kLast) {
      CellFault(row, "Approach",
                "\"" + item + "\" is not an approach number 0.." + std::to_string(kLast));
    }
    approaches.push_back(*value);
  }
  return approaches;
}

int WeaponData::GetPVEDamage(std::string_view row) const { return CellInt(row, "PVEDamage"); }

int WeaponData::GetWeaponLevel(std::string_view row) const { return CellInt(row, "WeaponLevel"); }
