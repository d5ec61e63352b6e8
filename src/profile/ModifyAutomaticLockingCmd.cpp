/*
 * Binds the ModifyAutomaticLocking command to a handler that hands the value to SettingProxy. The
 * handler reads the payload as a bool, so senders have to supply that type.
 */
#include "profile/ModifyAutomaticLockingCmd.h"

#include "profile/CmdEnum.h"
#include "profile/SettingProxy.h"

namespace QM01 {

void ModifyAutomaticLockingCmd::AddCmd() {
  CmdBase::AddCmd(
      static_cast<int>(CmdEnum::ModifyAutomaticLocking),
      HxFramework::Handler::Of(this, &ModifyAutomaticLockingCmd::ModifyAutomaticLocking));
}

void ModifyAutomaticLockingCmd::ModifyAutomaticLocking(const engine::Payload& p) {
  const auto value = engine::PayloadCast<bool>(p);
  SettingProxy::Instance().ModifyAutomaticLocking(value);
}

}  // namespace QM01
