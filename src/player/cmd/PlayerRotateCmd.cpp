/*
 * Converts the drag delta of a PlayerRotate command into look input, scaled by frame time and the
 * player's sensitivity setting.
 */
#include "player/cmd/PlayerRotateCmd.h"

#include "engine/core/Time.h"
#include "engine/core/Vector2.h"
#include "framework/Handler.h"
#include "player/cmd/CmdEnum.h"
#include "player/cmd/InputControl.h"
#include "profile/SettingProxy.h"

void PlayerRotateCmd::AddCmd() {
  CmdBase::AddCmd(static_cast<int>(QM05::CmdEnum::PlayerRotate),
                  HxFramework::Handler::Of(this, &PlayerRotateCmd::PlayerRotate));
}

void PlayerRotateCmd::PlayerRotate(const engine::Payload& p) {
  const engine::Vector2 delta = engine::PayloadCast<engine::Vector2>(p);
  if (!InputControl::Instance) return;
  // The setting is read on each command, so a change applies at once. A sensitivity of 0.5 gives
  // 0.3 + 6.0 * 0.5 = 3.3.
  const float factor =
      m_MinSensitivity + m_MaxSensitivity * QM01::SettingProxy::Instance().Setting().Sensitivity();
  InputControl::Instance->lookX = delta.x * engine::Time::deltaTime() * factor;
  InputControl::Instance->lookY = delta.y * engine::Time::deltaTime() * factor;
}
