/*
 * Turns the Reload command into a reloadPress flag on InputControl, ignoring the payload; whether
 * a reload is possible is not checked here.
 */
#include "player/cmd/PlayerReloadCmd.h"

#include "engine/core/Log.h"
#include "framework/Handler.h"
#include "player/cmd/CmdEnum.h"
#include "player/cmd/InputControl.h"

void PlayerReloadCmd::AddCmd() {
  CmdBase::AddCmd(static_cast<int>(QM05::CmdEnum::Reload),
                  HxFramework::Handler::Of(this, &PlayerReloadCmd::PlayerReload));
}

void PlayerReloadCmd::PlayerReload(const engine::Payload& /*p*/) {
  engine::Log::Info("PlayerReloadCmd/PlayerReload()");
  if (InputControl::Instance) InputControl::Instance->reloadPress = true;
}
