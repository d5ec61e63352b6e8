#include "profile/ModifySniperSensitivityCmd.h"

#include "profile/CmdEnum.h"
#include "profile/SettingProxy.h"

namespace QM01 {

void ModifySniperSensitivityCmd::AddCmd() {
  CmdBase::AddCmd(
      static_cast<int>(CmdEnum::ModifySniperSensitivity),
      HxFramework::Handler::Of(this, &ModifySniperSensitivityCmd::ModifySniperSensitivity));
}

void ModifySniperSensitivityCmd::ModifySniperSensitivity(const engine::Payload& p) {
  SettingProxy::Instance().SetSniperSensitivity(engine::PayloadCast<float>(p));
}

}  // namespace QM01
