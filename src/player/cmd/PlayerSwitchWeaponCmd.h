/*
 * Declares the command that selects a weapon by slot number.
 */
#pragma once
#include "engine/core/Payload.h"
#include "framework/mvc/CmdBase.h"

class PlayerSwitchWeaponCmd : public HxFramework::MVC::CmdBase {
 protected:
  void AddCmd() override;

 private:
  void SwitchWeapon(const engine::Payload& p);
};
