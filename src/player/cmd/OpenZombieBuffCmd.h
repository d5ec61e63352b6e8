/*
 * Declares the command that opens the player's zombie buff.
 */
#pragma once
#include "engine/core/Payload.h"
#include "framework/mvc/CmdBase.h"

class OpenZombieBuffCmd : public HxFramework::MVC::CmdBase {
 protected:
  void AddCmd() override;

 private:
  void OpenZombieBuff(const engine::Payload& p);
};
