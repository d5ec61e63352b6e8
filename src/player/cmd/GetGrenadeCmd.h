/*
 * Declares the command that adds grenades to the player's stock.
 */
#pragma once
#include "engine/core/Payload.h"
#include "framework/mvc/CmdBase.h"

class GetGrenadeCmd : public HxFramework::MVC::CmdBase {
 protected:
  void AddCmd() override;

 private:
  void GetGrenade(const engine::Payload& p);
};
