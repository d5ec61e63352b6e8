/*
 * Reads a bool from the SetPlayerWinsStreak command and hands it to PlayerModelProxy; the payload
 * is a flag, not a count, and no streak is kept here.
 */
#include "profile/ModifyWinsStreakCmd.h"

#include "profile/CmdEnum.h"
#include "profile/PlayerModelProxy.h"

namespace QM01 {

void ModifyWinsStreakCmd::AddCmd() {
  CmdBase::AddCmd(static_cast<int>(CmdEnum::SetPlayerWinsStreak),
                  HxFramework::Handler::Of(this, &ModifyWinsStreakCmd::SetPlayerWinsStreak));
}

void ModifyWinsStreakCmd::SetPlayerWinsStreak(const engine::Payload& p) {
  const auto value = engine::PayloadCast<bool>(p);
  PlayerModelProxy::Instance().SetWinsStreak(value);
}

}  // namespace QM01
