/*
 * Copies the movement vector of a PlayerMove command into InputControl, where each command
 * overwrites the one before.
 */
#include "player/cmd/PlayerMoveCmd.h"

#include "engine/core/Vector3.h"
#include "framework/Handler.h"
#include "player/cmd/CmdEnum.h"
#include "player/cmd/InputControl.h"

void PlayerMoveCmd::AddCmd() {
  CmdBase::AddCmd(static_cast<int>(QM05::CmdEnum::PlayerMove),
                  HxFramework::Handler::Of(this, &PlayerMoveCmd::PlayerMove));
}

void PlayerMoveCmd::PlayerMove(const engine::Payload& p) {
  const engine::Vector3 move = engine::PayloadCast<engine::Vector3>(p);
  if (!InputControl::Instance) return;
  InputControl::Instance->moveX = move.x;
  // The vector's y goes to moveY and its z is dropped.
  InputControl::Instance->moveY = move.y;
}
