/*
 * Prefixes a given name, so "ClipOut" becomes "Weapon/ClipOut", and asks the current match to play
 * it.
 */
#include "player/weapons/WeaponReloadSound.h"

#include "engine/scene/ComponentRegistry.h"
#include "profile/MatchState.h"

ENGINE_COMPONENT(WeaponReloadSound)

void WeaponReloadSound::PlayerSound(const std::string& aniName) {
  QM01::MatchState::Current().PlaySound("Weapon/" + aniName, 1.0f);
}
