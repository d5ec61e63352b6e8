/*
 * Links the Aim command to the player's zoomed flag: the bool payload is copied straight in, so
 * true zooms and false releases.
 */
#include "player/cmd/PlayerAimCmd.h"

#include <string>

#include "engine/core/Log.h"
#include "framework/Handler.h"
#include "player/body/FPSPlayer.h"
#include "player/cmd/CmdEnum.h"
#include "profile/MatchState.h"

void PlayerAimCmd::AddCmd() {
  CmdBase::AddCmd(static_cast<int>(QM05::CmdEnum::Aim),
                  HxFramework::Handler::Of(this, &PlayerAimCmd::PlayerAim));
}

void PlayerAimCmd::PlayerAim(const engine::Payload& p) {
  engine::Log::Info("PlayerAimCmd/PlayerAim()");
  const bool aim = engine::PayloadCast<bool>(p);
  if (FPSPlayer::Instance) FPSPlayer::Instance->zoomed = aim;
  // The sound depends on the payload alone, so it plays even with no player instance; releasing
  // aim is silent.
  if (aim) QM01::MatchState::Current().PlaySound(std::string("btn"), 1.0f);
}
