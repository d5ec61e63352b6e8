/*
 * Declares the fire command, which passes button state on to InputControl.
 */
#pragma once
#include "engine/core/Payload.h"
#include "framework/mvc/CmdBase.h"

class PlayerFireCmd : public HxFramework::MVC::CmdBase {
 protected:
  void AddCmd() override;

 private:
  void PlayerFire(const engine::Payload& p);
};
