/*
 * Binds the ModifySoundEffect command to a handler that reads a float and hands it to
 * SettingProxy, separately from the music volume.
 */
#include "profile/ModifySoundEffectCmd.h"

#include "profile/CmdEnum.h"
#include "profile/SettingProxy.h"

namespace QM01 {

void ModifySoundEffectCmd::AddCmd() {
  CmdBase::AddCmd(static_cast<int>(CmdEnum::ModifySoundEffect),
                  HxFramework::Handler::Of(this, &ModifySoundEffectCmd::ModifySoundEffect));
}

void ModifySoundEffectCmd::ModifySoundEffect(const engine::Payload& p) {
  const auto value = engine::PayloadCast<float>(p);
  SettingProxy::Instance().SetSoundEffect(value);
}

}  // namespace QM01
