/*
 * Declares the command receiver for weapon requests. The base class reaches the registration
 * through the AddCmd override, and the private handlers are reached only through the bindings made
 * there, each taking the same payload type.
 */
#pragma once
#include "engine/core/Payload.h"
#include "framework/mvc/CmdBase.h"

namespace QM01 {

// Equips, unlocks and lends the player's weapons.
class WeaponCmd : public HxFramework::MVC::CmdBase {
 protected:
  void AddCmd() override;

 private:
  void EquipWeapon(const engine::Payload& p);
  void EquipWeaponByWeaponEnum(const engine::Payload& p);
  void UnLockWeapon(const engine::Payload& p);
  void UnLockWeaponByWeaponEnum(const engine::Payload& p);
  void TryUseWeapon(const engine::Payload& p);
  void UnLockAllWeapon(const engine::Payload& p);
  void ReduceEquippedWeaponTryUseCnt(const engine::Payload& p);
  void UnEquipTryUseWeapon(const engine::Payload& p);
};

}  // namespace QM01
