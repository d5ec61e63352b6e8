/*
 * Turns the Fire command's bool payload into the shared fire input, for press and release alike.
 */
#include "player/cmd/PlayerFireCmd.h"

#include "framework/Handler.h"
#include "player/cmd/CmdEnum.h"
#include "player/cmd/InputControl.h"

void PlayerFireCmd::AddCmd() {
  CmdBase::AddCmd(static_cast<int>(QM05::CmdEnum::Fire),
                  HxFramework::Handler::Of(this, &PlayerFireCmd::PlayerFire));
}

void PlayerFireCmd::PlayerFire(const engine::Payload& p) {
  const bool fire = engine::PayloadCast<bool>(p);
  if (!InputControl::Instance) return;
  // Both flags follow the same payload, so a release clears the two together.
  InputControl::Instance->fireHold = fire;
  InputControl::Instance->fireTouch = fire;
}
