/*
 * Declares the command that adds medkits to the player's stock.
 */
#pragma once
#include "engine/core/Payload.h"
#include "framework/mvc/CmdBase.h"

class GetMedkitCmd : public HxFramework::MVC::CmdBase {
 protected:
  void AddCmd() override;

 private:
  void GetMedkit(const engine::Payload& p);
};
