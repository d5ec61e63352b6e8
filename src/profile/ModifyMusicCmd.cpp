/*
 * Binds the ModifyMusic command to a handler that reads a float and hands it to SettingProxy
 * exactly as received.
 */
#include "profile/ModifyMusicCmd.h"

#include "profile/CmdEnum.h"
#include "profile/SettingProxy.h"

namespace QM01 {

void ModifyMusicCmd::AddCmd() {
  CmdBase::AddCmd(static_cast<int>(CmdEnum::ModifyMusic),
                  HxFramework::Handler::Of(this, &ModifyMusicCmd::ModifyMusic));
}

void ModifyMusicCmd::ModifyMusic(const engine::Payload& p) {
  const auto value = engine::PayloadCast<float>(p);
  SettingProxy::Instance().SetMusic(value);
}

}  // namespace QM01
