/*
 * Declares the command whose handler pauses the current match.
 */
#pragma once
#include "engine/core/Payload.h"
#include "framework/mvc/CmdBase.h"

class GamePauseCmd : public HxFramework::MVC::CmdBase {
 protected:
  void AddCmd() override;

 private:
  void GamePause(const engine::Payload& p);
};
