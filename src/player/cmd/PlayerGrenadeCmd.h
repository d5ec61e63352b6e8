/*
 * Declares the grenade command, whose handler also reports an empty rack.
 */
#pragma once
#include "engine/core/Payload.h"
#include "framework/mvc/CmdBase.h"

class PlayerGrenadeCmd : public HxFramework::MVC::CmdBase {
 protected:
  void AddCmd() override;

 private:
  void PlayerGrenade(const engine::Payload& p);
};
