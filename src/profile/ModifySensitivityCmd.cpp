#include "profile/ModifySensitivityCmd.h"

#include "profile/CmdEnum.h"
#include "profile/SettingProxy.h"

namespace QM01 {

void ModifySensitivityCmd::AddCmd() {
  CmdBase::AddCmd(static_cast<int>(CmdEnum::ModifySensitivity),
                  HxFramework::Handler::Of(this, &ModifySensitivityCmd::ModifySensitivity));
}

void ModifySensitivityCmd::ModifySensitivity(const engine::Payload& p) {
  SettingProxy::Instance().ModifySensitivity(engine::PayloadCast<float>(p));
}

}  // namespace QM01
