/*
 * Defines the weapon groups and their text names, which the table reader and the equip save keys
 * depend on.
 */
#pragma once
#include "engine/core/EnumNames.h"

namespace QM01 {

// The weapon groups; `Prop` holds the consumables.
enum class WeaponType : int {
  // Table numbers are cast straight to these values, so renumbering regroups existing rows.
  Pistol = 0,
  Assault = 1,
  Sniper = 2,
  RPG = 3,
  Prop = 4,
  Zombie = 5,
  Knife = 6,
};

// The name ends the saved equip key; renaming one loses that type's saved choice.
ENGINE_ENUM_NAMES(WeaponType, {{WeaponType::Pistol, "Pistol"},
                               {WeaponType::Assault, "Assault"},
                               {WeaponType::Sniper, "Sniper"},
                               {WeaponType::RPG, "RPG"},
                               {WeaponType::Prop, "Prop"},
                               {WeaponType::Zombie, "Zombie"},
                               {WeaponType::Knife, "Knife"}})

}  // namespace QM01
