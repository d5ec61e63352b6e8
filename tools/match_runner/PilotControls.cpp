/*
 * Turns pilot decisions into command ids with payloads for the shared dispatcher; only the plane
 * jump bypasses it, calling the current HUD match link directly.
 */
#include "PilotControls.h"

#include "engine/core/Payload.h"
#include "framework/CommandDispatcher.h"
#include "hud/HudMatchLink.h"

namespace {

void Send(QM05::CmdEnum id, const engine::Payload& payload = {}) {
  HxFramework::MVC::CommandDispatcher::Instance().Dispatch(static_cast<int>(id), payload);
}

}  // namespace

void CommandControls::Move(engine::Vector3 stick) { Send(QM05::CmdEnum::PlayerMove, stick); }
void CommandControls::Rotate(engine::Vector2 look) { Send(QM05::CmdEnum::PlayerRotate, look); }
// Repeats are not filtered here; PlayerPilot::Fire passes on changes only.
void CommandControls::Fire(bool on) { Send(QM05::CmdEnum::Fire, on); }
void CommandControls::Press(QM05::CmdEnum command) {
  // The aim button zooms in; every other press carries nothing.
  if (command == QM05::CmdEnum::Aim) {
    // PlayerPilot::Zoom presses Aim both to raise and to lower the sights, so true goes out either
    // way.
    Send(command, true);
  } else {
    Send(command);
  }
}
void CommandControls::SwitchWeapon(int slot) { Send(QM05::CmdEnum::SwitchWeapon, slot); }
void CommandControls::BrollyHop() { QM05::HudMatchLink::Current().PlayerBrollyHop(); }
void CommandControls::PickUpWeapon(const std::string& weaponName) {
  Send(QM05::CmdEnum::PickUpWeapon, weaponName);
}
