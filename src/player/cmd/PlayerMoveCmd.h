/*
 * Declares the move command, which feeds the shared movement axes.
 */
#pragma once
#include "engine/core/Payload.h"
#include "framework/mvc/CmdBase.h"

class PlayerMoveCmd : public HxFramework::MVC::CmdBase {
 protected:
  void AddCmd() override;

 private:
  void PlayerMove(const engine::Payload& p);
};
