/*
 * Binds the ModifySniperSensitivity command to a handler that hands a float to SettingProxy,
 * through a different setter than the one for ordinary look sensitivity.
 */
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
  const auto value = engine::PayloadCast<float>(p);
  SettingProxy::Instance().SetSniperSensitivity(value);
}

}  // namespace QM01
