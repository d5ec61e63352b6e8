/*
 * Turns the Squat command into crouchHold on InputControl; the payload is ignored, so the command
 * can set the hold but not release it.
 */
#include "player/cmd/PlayerSquatCmd.h"

#include "engine/core/Log.h"
#include "framework/Handler.h"
#include "player/cmd/CmdEnum.h"
#include "player/cmd/InputControl.h"

void PlayerSquatCmd::AddCmd() {
  CmdBase::AddCmd(static_cast<int>(QM05::CmdEnum::Squat),
                  HxFramework::Handler::Of(this, &PlayerSquatCmd::PlayerSquat));
}

void PlayerSquatCmd::PlayerSquat(const engine::Payload& /*p*/) {
  engine::Log::Info("PlayerSquatCmd/PlayerSquat()");
  if (InputControl::Instance) InputControl::Instance->crouchHold = true;
}
