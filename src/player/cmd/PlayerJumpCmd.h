/*
 * Declares the jump command, a one-way press with no payload data.
 */
#pragma once
#include "engine/core/Payload.h"
#include "framework/mvc/CmdBase.h"

class PlayerJumpCmd : public HxFramework::MVC::CmdBase {
 protected:
  void AddCmd() override;

 private:
  void PlayerJump(const engine::Payload& p);
};
