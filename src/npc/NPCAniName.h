/*
 * Lists the NPC animator's parameters and ties each to the text the animator knows it by.
 */
#pragma once
#include "engine/core/EnumNames.h"

// The NPC animator's parameters; a parameter's name is the member's name.
enum class NPCAniName : int {
  Move = 0,
  Stand = 1,
  MoveZ = 2,
  WeaponType = 3,
  Shoot = 4,
  Idle = 5,
  Reload = 6,
  Jump = 7,
  ThrowGrenades = 8,
  Hit = 9,
  Squat = 10,
  HoldGrenades = 11,
};

// Npc also writes "WeaponType", "MoveZ" and "Jump" as plain text, so renaming one of those here
// does not reach its uses there. A new parameter needs a pair in this table too.
ENGINE_ENUM_NAMES(NPCAniName, {{NPCAniName::Move, "Move"},
                               {NPCAniName::Stand, "Stand"},
                               {NPCAniName::MoveZ, "MoveZ"},
                               {NPCAniName::WeaponType, "WeaponType"},
                               {NPCAniName::Shoot, "Shoot"},
                               {NPCAniName::Idle, "Idle"},
                               {NPCAniName::Reload, "Reload"},
                               {NPCAniName::Jump, "Jump"},
                               {NPCAniName::ThrowGrenades, "ThrowGrenades"},
                               {NPCAniName::Hit, "Hit"},
                               {NPCAniName::Squat, "Squat"},
                               {NPCAniName::HoldGrenades, "HoldGrenades"}})
