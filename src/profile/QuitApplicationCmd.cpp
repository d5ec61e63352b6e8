/*
 * Binds the quit command to a handler that ignores its payload and has PlayerModelProxy stamp the
 * current time, which GetOfflineTime later subtracts.
 */
#include "profile/QuitApplicationCmd.h"

#include "profile/CmdEnum.h"
#include "profile/PlayerModelProxy.h"

namespace QM01 {

void QuitApplicationCmd::AddCmd() {
  CmdBase::AddCmd(static_cast<int>(CmdEnum::QuitApplication),
                  HxFramework::Handler::Of(this, &QuitApplicationCmd::QuitApplication));
}

void QuitApplicationCmd::QuitApplication(const engine::Payload&) {
  PlayerModelProxy::Instance().SetQuitApplicationTime();
}

}  // namespace QM01
