/*
 * Declares the squat command, which sets the crouch input flag.
 */
#pragma once
#include "engine/core/Payload.h"
#include "framework/mvc/CmdBase.h"

class PlayerSquatCmd : public HxFramework::MVC::CmdBase {
 protected:
  void AddCmd() override;

 private:
  void PlayerSquat(const engine::Payload& p);
};
