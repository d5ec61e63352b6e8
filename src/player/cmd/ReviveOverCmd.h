/*
 * Declares the command that signals the end of a revive.
 */
#pragma once
#include "engine/core/Payload.h"
#include "framework/mvc/CmdBase.h"

class ReviveOverCmd : public HxFramework::MVC::CmdBase {
 protected:
  void AddCmd() override;

 private:
  void ReviveOver(const engine::Payload& p);
};
