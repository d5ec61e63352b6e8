/*
 * Adds the number of medkits in the payload to the count stored on the player's entity.
 */
#include "player/cmd/GetMedkitCmd.h"

#include "engine/core/Log.h"
#include "framework/Handler.h"
#include "player/body/FPSPlayer.h"
#include "player/body/PlayerEntity.h"
#include "player/cmd/CmdEnum.h"

void GetMedkitCmd::AddCmd() {
  CmdBase::AddCmd(static_cast<int>(QM05::CmdEnum::GetMedkit),
                  HxFramework::Handler::Of(this, &GetMedkitCmd::GetMedkit));
}

void GetMedkitCmd::GetMedkit(const engine::Payload& p) {
  engine::Log::Info("GetMedkitCmd/GetMedkit()");
  const int n = engine::PayloadCast<int>(p);
  // Without a player or an entity the medkits are dropped, not kept for later.
  if (!FPSPlayer::Instance || !FPSPlayer::Instance->PlayerEntity()) return;
  ::PlayerEntity& entity = *FPSPlayer::Instance->PlayerEntity();
  entity.SetMedkitNum(entity.MedkitNum() + n);
}
