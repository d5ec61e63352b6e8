/*
 * Declares the medkit command, which acts on the player directly.
 */
#pragma once
#include "engine/core/Payload.h"
#include "framework/mvc/CmdBase.h"

class PlayerMedkitCmd : public HxFramework::MVC::CmdBase {
 protected:
  void AddCmd() override;

 private:
  void PlayerMedkit(const engine::Payload& p);
};
