/*
 * Binds the reset command to SettingProxy's ReSet, which saves the defaults at once; the payload
 * is not read.
 */
#include "profile/ReSettingCmd.h"

#include "profile/CmdEnum.h"
#include "profile/SettingProxy.h"

namespace QM01 {

void ReSettingCmd::AddCmd() {
  CmdBase::AddCmd(static_cast<int>(CmdEnum::ResetSetting),
                  HxFramework::Handler::Of(this, &ReSettingCmd::ResetSetting));
}

void ReSettingCmd::ResetSetting(const engine::Payload&) { SettingProxy::Instance().ReSet(); }

}  // namespace QM01
