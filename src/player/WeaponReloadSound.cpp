/*
 * Prefixes the given name with "Weapon/" and passes it to the game's audio control.
 */
#include "player/WeaponReloadSound.h"

#include "engine/scene/ComponentRegistry.h"
#include "match/GameAudioControl.h"

ENGINE_COMPONENT(WeaponReloadSound)

void WeaponReloadSound::PlayerSound(const std::string& aniName) {
  GameAudioControl::PlaySound("Weapon/" + aniName, 1.0f);
}
