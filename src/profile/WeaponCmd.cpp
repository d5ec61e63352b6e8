/*
 * Connects weapon command numbers to handlers that unpack the payload and pass the request to the
 * WeaponProxy singleton. AddCmd binds the handlers; after that each command arrives with a
 * payload, which is cast to a row id or a WeaponEnum where the command needs one. The handlers
 * keep no state of their own, so the results live in the proxy's weapon and type records.
 * Equipping by enum is the exception: it searches the proxy's lists itself and writes to the type
 * record.
 */
#include "profile/WeaponCmd.h"

#include <algorithm>

#include "profile/CmdEnum.h"
#include "profile/WeaponProxy.h"

namespace QM01 {

// The command number decides the payload type a sender must supply: an int row id, a WeaponEnum
// for the two ByWeaponEnum commands, or nothing that is read for the last three.
void WeaponCmd::AddCmd() {
  CmdBase::AddCmd(static_cast<int>(CmdEnum::EquipWeapon),
                  HxFramework::Handler::Of(this, &WeaponCmd::EquipWeapon));
  CmdBase::AddCmd(static_cast<int>(CmdEnum::EquipWeaponByWeaponEnum),
                  HxFramework::Handler::Of(this, &WeaponCmd::EquipWeaponByWeaponEnum));
  CmdBase::AddCmd(static_cast<int>(CmdEnum::UnLockWeapon),
                  HxFramework::Handler::Of(this, &WeaponCmd::UnLockWeapon));
  CmdBase::AddCmd(static_cast<int>(CmdEnum::UnLockWeaponByWeaponEnum),
                  HxFramework::Handler::Of(this, &WeaponCmd::UnLockWeaponByWeaponEnum));
  CmdBase::AddCmd(static_cast<int>(CmdEnum::TryUseWeapon),
                  HxFramework::Handler::Of(this, &WeaponCmd::TryUseWeapon));
  CmdBase::AddCmd(static_cast<int>(CmdEnum::UnLockAllWeapon),
                  HxFramework::Handler::Of(this, &WeaponCmd::UnLockAllWeapon));
  CmdBase::AddCmd(static_cast<int>(CmdEnum::ReduceEquippedWeaponTryUseCnt),
                  HxFramework::Handler::Of(this, &WeaponCmd::ReduceEquippedWeaponTryUseCnt));
  CmdBase::AddCmd(static_cast<int>(CmdEnum::UnEquipTryUseWeapon),
                  HxFramework::Handler::Of(this, &WeaponCmd::UnEquipTryUseWeapon));
}

void WeaponCmd::EquipWeapon(const engine::Payload& p) {
  const auto value = engine::PayloadCast<int>(p);
  WeaponProxy::Instance().EquipWeapon(value);
}

// Resolves the enum to the first matching row, then finds the group of that row's type. An unknown
// weapon or a type without a group leaves the equipment as it was.
void WeaponCmd::EquipWeaponByWeaponEnum(const engine::Payload& p) {
  const auto weaponEnum = engine::PayloadCast<WeaponEnum>(p);
  auto& weapons = WeaponProxy::Instance();
  const auto& list = weapons.WeaponList();
  const auto weapon = std::find_if(list.begin(), list.end(), [&](const WeaponModel* w) {
    return w->WeaponNameEnum == weaponEnum;
  });
  // This return must stay ahead of the type search, whose lambda dereferences the weapon iterator.
  if (weapon == list.end()) return;
  const auto& types = weapons.WeaponTypeList();
  const auto type = std::find_if(types.begin(), types.end(), [&](const WeaponTypeModel* t) {
    return t->WeaponType == (*weapon)->WeaponType;
  });
  // Straight to the type record: an equipped weapon raises no second equip event.
  if (type != types.end() && (*type)->EquipWeaponId() != (*weapon)->Id)
    (*type)->SetEquipWeaponId((*weapon)->Id);
}

void WeaponCmd::UnLockWeapon(const engine::Payload& p) {
  const auto value = engine::PayloadCast<int>(p);
  WeaponProxy::Instance().UnLockWeapon(value);
}

// The proxy skips a weapon that is already owned here, while unlocking by id announces the unlock
// again.
void WeaponCmd::UnLockWeaponByWeaponEnum(const engine::Payload& p) {
  const auto value = engine::PayloadCast<WeaponEnum>(p);
  WeaponProxy::Instance().UnLockWeaponByWeaponEnum(value);
}

void WeaponCmd::TryUseWeapon(const engine::Payload& p) {
  const auto value = engine::PayloadCast<int>(p);
  WeaponProxy::Instance().TryUseWeapon(value);
}

void WeaponCmd::UnLockAllWeapon(const engine::Payload&) {
  WeaponProxy::Instance().UnLockAllWeapon();
}

void WeaponCmd::ReduceEquippedWeaponTryUseCnt(const engine::Payload&) {
  WeaponProxy::Instance().ReduceEquippedWeaponTryUseCnt();
}

void WeaponCmd::UnEquipTryUseWeapon(const engine::Payload&) {
  WeaponProxy::Instance().UnEquipTryUseWeapon();
}

}  // namespace QM01
