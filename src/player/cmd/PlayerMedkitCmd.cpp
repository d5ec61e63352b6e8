/*
 * Heals the current player when the Medkit command arrives, by a fixed 100 whatever the payload
 * holds; without a player it only logs.
 */
#include "player/cmd/PlayerMedkitCmd.h"

#include "engine/core/Log.h"
#include "framework/Handler.h"
#include "player/body/FPSPlayer.h"
#include "player/cmd/CmdEnum.h"

void PlayerMedkitCmd::AddCmd() {
  CmdBase::AddCmd(static_cast<int>(QM05::CmdEnum::Medkit),
                  HxFramework::Handler::Of(this, &PlayerMedkitCmd::PlayerMedkit));
}

void PlayerMedkitCmd::PlayerMedkit(const engine::Payload& /*p*/) {
  engine::Log::Info("PlayerMedkitCmd/PlayerMedkit()");
  if (FPSPlayer::Instance) FPSPlayer::Instance->HealPlayer(100.0f, false);
}
