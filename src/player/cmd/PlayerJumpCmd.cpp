/*
 * Turns the Jump command into a jumpPress flag on InputControl; the payload is ignored, so this
 * handler can set the press but not clear it.
 */
#include "player/cmd/PlayerJumpCmd.h"

#include "engine/core/Log.h"
#include "framework/Handler.h"
#include "player/cmd/CmdEnum.h"
#include "player/cmd/InputControl.h"

void PlayerJumpCmd::AddCmd() {
  CmdBase::AddCmd(static_cast<int>(QM05::CmdEnum::Jump),
                  HxFramework::Handler::Of(this, &PlayerJumpCmd::PlayerJump));
}

void PlayerJumpCmd::PlayerJump(const engine::Payload& /*p*/) {
  engine::Log::Info("PlayerJumpCmd/PlayerJump()");
  if (InputControl::Instance) InputControl::Instance->jumpPress = true;
}
