/*
 * Binds the two zombie map commands and forwards their int payloads: choosing a map goes to the
 * player model's proxy, unlocking one to the map list.
 */
#include "profile/ZombieMapCmd.h"

#include "profile/CmdEnum.h"
#include "profile/PlayerModelProxy.h"
#include "profile/ZombieMapProxy.h"

namespace QM01 {

void ZombieMapCmd::AddCmd() {
  CmdBase::AddCmd(static_cast<int>(CmdEnum::ZombieSwitchMap),
                  HxFramework::Handler::Of(this, &ZombieMapCmd::ZombieSwitchMap));
  CmdBase::AddCmd(static_cast<int>(CmdEnum::ZombieMapUnLock),
                  HxFramework::Handler::Of(this, &ZombieMapCmd::ZombieMapUnLock));
}

void ZombieMapCmd::ZombieSwitchMap(const engine::Payload& p) {
  const auto value = engine::PayloadCast<int>(p);
  PlayerModelProxy::Instance().ModifyZombieMapId(value);
}

// The number is a position in the map list, not a table map id.
void ZombieMapCmd::ZombieMapUnLock(const engine::Payload& p) {
  const auto value = engine::PayloadCast<int>(p);
  ZombieMapProxy::Instance().UnLockZombieMap(value);
}

}  // namespace QM01
