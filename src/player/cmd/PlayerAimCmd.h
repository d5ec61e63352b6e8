/*
 * Declares the aim command; its handler stays private and is reached through registration.
 */
#pragma once
#include "engine/core/Payload.h"
#include "framework/mvc/CmdBase.h"

class PlayerAimCmd : public HxFramework::MVC::CmdBase {
 protected:
  void AddCmd() override;

 private:
  void PlayerAim(const engine::Payload& p);
};
