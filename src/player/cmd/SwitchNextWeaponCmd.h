/*
 * Declares the command that steps to the next weapon.
 */
#pragma once
#include "engine/core/Payload.h"
#include "framework/mvc/CmdBase.h"

class SwitchNextWeaponCmd : public HxFramework::MVC::CmdBase {
 protected:
  void AddCmd() override;

 private:
  void SwitchNextWeapon(const engine::Payload& p);
};
