/*
 * Declares the ammo supply command, which needs no payload data.
 */
#pragma once
#include "engine/core/Payload.h"
#include "framework/mvc/CmdBase.h"

class SupplyAmmoCmd : public HxFramework::MVC::CmdBase {
 protected:
  void AddCmd() override;

 private:
  void SupplyAmmo(const engine::Payload& p);
};
