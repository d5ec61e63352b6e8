#include "player/cmd/GamePauseCmd.h"

#include "engine/core/Log.h"
#include "framework/Handler.h"
#include "match/GameManager.h"
#include "player/CmdEnum.h"

void GamePauseCmd::AddCmd() {
  CmdBase::AddCmd(static_cast<int>(QM05::CmdEnum::GamePause),
                  HxFramework::Handler::Of(this, &GamePauseCmd::GamePause));
}

void GamePauseCmd::GamePause(const engine::Payload& /*p*/) {
  engine::Log::Info("GamePauseCmd/GamePause()");
  GameManager::Instance().GamePause();
}
