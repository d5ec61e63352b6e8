/*
 * Gives the loot kinds fixed numbers from 0 to 6 and pairs them with their names for
 * ENGINE_ENUM_NAMES; a kind added to the enum alone would have no name there.
 */
#pragma once
#include "engine/core/EnumNames.h"

// The kinds of battle-royale loot.
enum class PropType : int {
  Ammo = 0,
  BloodPack = 1,
  Grenade = 2,
  Weapon = 3,
  Helmet = 4,
  Boots = 5,
  Box = 6,
};

ENGINE_ENUM_NAMES(PropType, {{PropType::Ammo, "Ammo"},
                             {PropType::BloodPack, "BloodPack"},
                             {PropType::Grenade, "Grenade"},
                             {PropType::Weapon, "Weapon"},
                             {PropType::Helmet, "Helmet"},
                             {PropType::Boots, "Boots"},
                             {PropType::Box, "Box"}})
