/*
 * Declares the command that has the player pick up a named weapon.
 */
#pragma once
#include "engine/core/Payload.h"
#include "framework/mvc/CmdBase.h"

class PickUpWeaponCmd : public HxFramework::MVC::CmdBase {
 protected:
  void AddCmd() override;

 private:
  void PickUpWeapon(const engine::Payload& p);
};
