/*
 * Binds the GamePause command id to a handler that ignores its payload and passes the pause on to
 * the current match state.
 */
#include "player/cmd/GamePauseCmd.h"

#include "engine/core/Log.h"
#include "framework/Handler.h"
#include "player/cmd/CmdEnum.h"
#include "profile/MatchState.h"

void GamePauseCmd::AddCmd() {
  CmdBase::AddCmd(static_cast<int>(QM05::CmdEnum::GamePause),
                  HxFramework::Handler::Of(this, &GamePauseCmd::GamePause));
}

void GamePauseCmd::GamePause(const engine::Payload& /*p*/) {
  engine::Log::Info("GamePauseCmd/GamePause()");
  QM01::MatchState::Current().GamePause();
}
