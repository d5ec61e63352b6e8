/*
 * Handles the Grenade command by raising the grenade-select press on InputControl, then warns the
 * player when the first grenade in the rack has run out. The warning is a view event plus a sound,
 * and a missing player, rack or weapon just skips it.
 */
#include "player/cmd/PlayerGrenadeCmd.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "framework/Handler.h"
#include "framework/ViewDispatcher.h"
#include "player/PlayerViewEvents.h"
#include "player/body/FPSPlayer.h"
#include "player/cmd/CmdEnum.h"
#include "player/cmd/InputControl.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"
#include "profile/MatchState.h"

void PlayerGrenadeCmd::AddCmd() {
  CmdBase::AddCmd(static_cast<int>(QM05::CmdEnum::Grenade),
                  HxFramework::Handler::Of(this, &PlayerGrenadeCmd::PlayerGrenade));
}

void PlayerGrenadeCmd::PlayerGrenade(const engine::Payload& /*p*/) {
  engine::Log::Info("PlayerGrenadeCmd/PlayerGrenade()");
  if (!InputControl::Instance) return;
  InputControl::Instance->selectGrenPress = true;
  // The press stays set either way; the rack decides what it does.
  const auto& player = InputControl::Instance->FPSPlayerComponent;
  if (!player || !player->PlayerWeaponsComponent) return;
  const auto& order = player->PlayerWeaponsComponent->grenadeOrder;
  // Only the first entry of grenadeOrder is checked, so ammo left in later entries does not stop
  // the warning.
  if (order.empty() || !order[0]) return;
  const auto grenade = order[0]->GetComponent<WeaponBehavior>();
  if (!grenade || grenade->ammo > 0) return;
  HxFramework::MVC::ViewDispatcher::Instance().Dispatch(PlayerViewEvents::NoMoreGrenade);
  // The random number picks one of the numbered clips, for example EmptyClip_2.
  QM01::MatchState::Current().PlaySound("EmptyClip_" + std::to_string(engine::Random::Range(0, 4)),
                                        1.0f);
}
