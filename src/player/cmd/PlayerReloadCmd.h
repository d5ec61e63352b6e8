/*
 * Declares the reload command, which raises a press and nothing more.
 */
#pragma once
#include "engine/core/Payload.h"
#include "framework/mvc/CmdBase.h"

class PlayerReloadCmd : public HxFramework::MVC::CmdBase {
 protected:
  void AddCmd() override;

 private:
  void PlayerReload(const engine::Payload& p);
};
