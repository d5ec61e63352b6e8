/*
 * Binds the ModifySensitivity command to a handler that reads a float and hands it to
 * SettingProxy, with no range check of its own.
 */
#include "profile/ModifySensitivityCmd.h"

#include "profile/CmdEnum.h"
#include "profile/SettingProxy.h"

namespace QM01 {

void ModifySensitivityCmd::AddCmd() {
  CmdBase::AddCmd(static_cast<int>(CmdEnum::ModifySensitivity),
                  HxFramework::Handler::Of(this, &ModifySensitivityCmd::ModifySensitivity));
}

void ModifySensitivityCmd::ModifySensitivity(const engine::Payload& p) {
  const auto value = engine::PayloadCast<float>(p);
  SettingProxy::Instance().ModifySensitivity(value);
}

}  // namespace QM01
