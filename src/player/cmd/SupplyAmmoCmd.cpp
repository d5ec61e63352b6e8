/*
 * Refills the player's ammunition on the SupplyAmmo command by handing the work to PlayerWeapons;
 * nothing happens without a player or before its weapons component is set.
 */
#include "player/cmd/SupplyAmmoCmd.h"

#include "engine/core/Log.h"
#include "framework/Handler.h"
#include "player/body/FPSPlayer.h"
#include "player/cmd/CmdEnum.h"
#include "player/weapons/PlayerWeapons.h"

void SupplyAmmoCmd::AddCmd() {
  CmdBase::AddCmd(static_cast<int>(QM05::CmdEnum::SupplyAmmo),
                  HxFramework::Handler::Of(this, &SupplyAmmoCmd::SupplyAmmo));
}

void SupplyAmmoCmd::SupplyAmmo(const engine::Payload& /*p*/) {
  engine::Log::Info("SupplyAmmoCmd/SupplyAmmo()");
  if (FPSPlayer::Instance && FPSPlayer::Instance->PlayerWeaponsComponent)
    FPSPlayer::Instance->PlayerWeaponsComponent->SupplyAllAmmo();
}
