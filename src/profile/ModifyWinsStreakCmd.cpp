#include "profile/ModifyWinsStreakCmd.h"

#include "profile/CmdEnum.h"
#include "profile/PlayerModelProxy.h"

namespace QM01 {

void ModifyWinsStreakCmd::AddCmd() {
  CmdBase::AddCmd(static_cast<int>(CmdEnum::SetPlayerWinsStreak),
                  HxFramework::Handler::Of(this, &ModifyWinsStreakCmd::SetPlayerWinsStreak));
}

void ModifyWinsStreakCmd::SetPlayerWinsStreak(const engine::Payload& p) {
  PlayerModelProxy::Instance().SetWinsStreak(engine::PayloadCast<bool>(p));
}

}  // namespace QM01
