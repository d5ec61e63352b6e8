/*
 * Adds the number of grenades in the payload to the player's stored count and copies the new total
 * to the weapon at index 5.
 */
#include "player/cmd/GetGrenadeCmd.h"

#include "engine/core/Log.h"
#include "framework/Handler.h"
#include "player/body/FPSPlayer.h"
#include "player/body/PlayerEntity.h"
#include "player/cmd/CmdEnum.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"

void GetGrenadeCmd::AddCmd() {
  CmdBase::AddCmd(static_cast<int>(QM05::CmdEnum::GetGrenade),
                  HxFramework::Handler::Of(this, &GetGrenadeCmd::GetGrenade));
}

void GetGrenadeCmd::GetGrenade(const engine::Payload& p) {
  engine::Log::Info("GetGrenadeCmd/GetGrenade()");
  const int n = engine::PayloadCast<int>(p);
  if (!FPSPlayer::Instance || !FPSPlayer::Instance->PlayerEntity()) return;
  ::PlayerEntity& entity = *FPSPlayer::Instance->PlayerEntity();
  entity.SetGrenadeNum(entity.GrenadeNum() + n);
  // The total is read back from the entity, not added up again, so the weapon shows whatever count
  // the setter stored.
  if (auto weapons = FPSPlayer::Instance->PlayerWeaponsComponent)
    if (auto grenade = weapons->WeaponAt(5)) grenade->ammo = entity.GrenadeNum();
}
