#pragma once
#include "engine/core/EnumNames.h"

// An NPC's weapons; a value's name is also its model's and its muzzle path's name.
enum class NpcWeapon : int {
  M9 = 0,
  AKMS = 1,
  AWM = 2,
  Grenade = 3,
  Dagger = 4,
  Katana = 5,
};

ENGINE_ENUM_NAMES(NpcWeapon, {{NpcWeapon::M9, "M9"},
                              {NpcWeapon::AKMS, "AKMS"},
                              {NpcWeapon::AWM, "AWM"},
                              {NpcWeapon::Grenade, "Grenade"},
                              {NpcWeapon::Dagger, "Dagger"},
                              {NpcWeapon::Katana, "Katana"}})
