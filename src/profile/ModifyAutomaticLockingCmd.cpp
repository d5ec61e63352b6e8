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
  SettingProxy::Instance().ModifyAutomaticLocking(engine::PayloadCast<bool>(p));
}

}  // namespace QM01
