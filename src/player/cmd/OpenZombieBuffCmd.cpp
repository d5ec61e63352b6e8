/*
 * Binds the OpenZombieBuff command id to a handler that ignores its payload and forwards to the
 * player, doing nothing beyond the log line without one.
 */
#include "player/cmd/OpenZombieBuffCmd.h"

#include "engine/core/Log.h"
#include "framework/Handler.h"
#include "player/body/FPSPlayer.h"
#include "player/cmd/CmdEnum.h"

void OpenZombieBuffCmd::AddCmd() {
  CmdBase::AddCmd(static_cast<int>(QM05::CmdEnum::OpenZombieBuff),
                  HxFramework::Handler::Of(this, &OpenZombieBuffCmd::OpenZombieBuff));
}

void OpenZombieBuffCmd::OpenZombieBuff(const engine::Payload& /*p*/) {
  engine::Log::Info("OpenZombieBuffCmd/OpenZombieBuff()");
  if (FPSPlayer::Instance) FPSPlayer::Instance->OpenZombieBuff();
}
