/*
 * Passes the weapon name from the payload on to the player. The name is unpacked before the player
 * is checked, so the payload must hold a std::string either way.
 */
#include "player/cmd/PickUpWeaponCmd.h"

#include <string>

#include "engine/core/Log.h"
#include "framework/Handler.h"
#include "player/body/FPSPlayer.h"
#include "player/cmd/CmdEnum.h"

void PickUpWeaponCmd::AddCmd() {
  CmdBase::AddCmd(static_cast<int>(QM05::CmdEnum::PickUpWeapon),
                  HxFramework::Handler::Of(this, &PickUpWeaponCmd::PickUpWeapon));
}

void PickUpWeaponCmd::PickUpWeapon(const engine::Payload& p) {
  engine::Log::Info("PickUpWeaponCmd/PickUpWeapon()");
  const std::string name = engine::PayloadCast<std::string>(p);
  if (FPSPlayer::Instance) FPSPlayer::Instance->PickUpTheWeapon(name);
}
