#include "RunnerHud.h"

#include "engine/scene/ComponentRegistry.h"
#include "player/body/FPSPlayer.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"

ENGINE_COMPONENT(RunnerHud)

void RunnerHud::LateUpdate() {
  const engine::Ref<FPSPlayer> player = FPSPlayer::Instance;
  if (!player || !player->PlayerWeaponsComponent) return;
  WeaponBehavior* weapon = player->PlayerWeaponsComponent->CurrentWeaponBehaviorComponent.get();
  if (!weapon) return;
  const int now = weapon->bulletsLeft();
  if (weapon == last_ && weapon->WeaponType != QM01::WeaponType::Prop && now < clip)
    roundsFired += clip - now;
  last_ = weapon;
  type = weapon->WeaponType;
  clip = now;
  ammo = weapon->ammo;
  magazine = weapon->bulletsPerClip;
  semiAuto = weapon->semiAuto;
}
