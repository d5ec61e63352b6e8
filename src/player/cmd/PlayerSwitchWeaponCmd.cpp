/*
 * Passes the slot number of a SwitchWeapon command to the player's PlayerWeapons, which carries
 * out the change.
 */
#include "player/cmd/PlayerSwitchWeaponCmd.h"

#include "engine/core/Log.h"
#include "framework/Handler.h"
#include "player/body/FPSPlayer.h"
#include "player/cmd/CmdEnum.h"
#include "player/cmd/InputControl.h"
#include "player/weapons/PlayerWeapons.h"

void PlayerSwitchWeaponCmd::AddCmd() {
  CmdBase::AddCmd(static_cast<int>(QM05::CmdEnum::SwitchWeapon),
                  HxFramework::Handler::Of(this, &PlayerSwitchWeaponCmd::SwitchWeapon));
}

void PlayerSwitchWeaponCmd::SwitchWeapon(const engine::Payload& p) {
  engine::Log::Info("PlayerSwitchWeaponCmd/SwitchWeapon()");
  const int slot = engine::PayloadCast<int>(p);
  // The player is reached through InputControl here, not FPSPlayer::Instance, so both links must
  // be set or the command is dropped.
  if (!InputControl::Instance || !InputControl::Instance->FPSPlayerComponent) return;
  // The slot is handed over without a range check.
  if (auto weapons = InputControl::Instance->FPSPlayerComponent->PlayerWeaponsComponent)
    weapons->SwitchWeapon(slot);
}
