/*
 * Names the match modes and ties each value to its text. The type stands at global scope, which is
 * why GameInfoProxy writes ::GameMode beside its member of the same name.
 */
#pragma once
#include "engine/core/EnumNames.h"

// The match modes. Their names also begin the saved keys of the map records.
enum class GameMode : int {
  Team = 0,
  Zombie = 1,
  Knife = 2,
  Sniper = 3,
  Personal = 4,
  Annihilate = 5,
  MountainSnipe = 6,
  PVE = 7,
  BattleGrounds = 8,
};

// A new mode needs an entry here as well as in the enum; renaming a text changes the saved keys
// built from it.
ENGINE_ENUM_NAMES(GameMode, {{GameMode::Team, "Team"},
                             {GameMode::Zombie, "Zombie"},
                             {GameMode::Knife, "Knife"},
                             {GameMode::Sniper, "Sniper"},
                             {GameMode::Personal, "Personal"},
                             {GameMode::Annihilate, "Annihilate"},
                             {GameMode::MountainSnipe, "MountainSnipe"},
                             {GameMode::PVE, "PVE"},
                             {GameMode::BattleGrounds, "BattleGrounds"}})
