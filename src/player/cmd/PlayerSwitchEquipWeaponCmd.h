/*
 * Declares the command that changes which weapon fills a loadout slot.
 */
#pragma once
#include "engine/core/Payload.h"
#include "framework/mvc/CmdBase.h"

class PlayerSwitchEquipWeaponCmd : public HxFramework::MVC::CmdBase {
 protected:
  void AddCmd() override;

 private:
  void SwitchEquipWeapon(const engine::Payload& p);
};
