/*
 * Marks the revive as finished on the current player by raising isReviveOver; with no player the
 * command has no effect.
 */
#include "player/cmd/ReviveOverCmd.h"

#include "framework/Handler.h"
#include "player/body/FPSPlayer.h"
#include "player/cmd/CmdEnum.h"

void ReviveOverCmd::AddCmd() {
  CmdBase::AddCmd(static_cast<int>(QM05::CmdEnum::ReviveOver),
                  HxFramework::Handler::Of(this, &ReviveOverCmd::ReviveOver));
}

void ReviveOverCmd::ReviveOver(const engine::Payload& /*p*/) {
  if (FPSPlayer::Instance) FPSPlayer::Instance->isReviveOver = true;
}
