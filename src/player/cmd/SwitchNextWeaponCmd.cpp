/*
 * Asks the current player to move on to its next weapon; the choice of that weapon is left to
 * FPSPlayer, as the command carries no slot.
 */
#include "player/cmd/SwitchNextWeaponCmd.h"

#include "engine/core/Log.h"
#include "framework/Handler.h"
#include "player/body/FPSPlayer.h"
#include "player/cmd/CmdEnum.h"

void SwitchNextWeaponCmd::AddCmd() {
  CmdBase::AddCmd(static_cast<int>(QM05::CmdEnum::SwitchNextWeapon),
                  HxFramework::Handler::Of(this, &SwitchNextWeaponCmd::SwitchNextWeapon));
}

void SwitchNextWeaponCmd::SwitchNextWeapon(const engine::Payload& /*p*/) {
  engine::Log::Info("SwitchNextWeaponCmd/SwitchNextWeapon()");
  if (FPSPlayer::Instance) FPSPlayer::Instance->SwitchNextWeapon();
}
