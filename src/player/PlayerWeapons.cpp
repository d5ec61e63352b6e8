/*
 * Defines the static starting weapon and registers its reset to -1.
 */
#include "player/PlayerWeapons.h"

#include "engine/core/StaticState.h"

int PlayerWeapons::firstWeapon = -1;

namespace {

const bool kFirstWeaponResets =
    (engine::StaticState::Register([] { PlayerWeapons::firstWeapon = -1; }), true);

}  // namespace
