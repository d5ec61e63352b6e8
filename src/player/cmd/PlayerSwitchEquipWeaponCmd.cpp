/*
 * Puts a chosen weapon into the player's loadout when the SwitchEquipWeapon command arrives. The
 * payload names a weapon type and an id; the id is looked up in WeaponProxy, the record is stored
 * in the matching PlayerEntity slot, and the HUD is told which slot to redraw.
 */
#include "player/cmd/PlayerSwitchEquipWeaponCmd.h"

#include <vector>

#include "engine/core/Log.h"
#include "framework/Handler.h"
#include "framework/ViewDispatcher.h"
#include "player/PlayerViewEvents.h"
#include "player/body/FPSPlayer.h"
#include "player/body/PlayerEntity.h"
#include "player/cmd/CmdEnum.h"
#include "player/weapons/PlayerWeapons.h"
#include "profile/WeaponProxy.h"
#include "profile/WeaponType.h"

void PlayerSwitchEquipWeaponCmd::AddCmd() {
  CmdBase::AddCmd(static_cast<int>(QM05::CmdEnum::SwitchEquipWeapon),
                  HxFramework::Handler::Of(this, &PlayerSwitchEquipWeaponCmd::SwitchEquipWeapon));
}

// Payload: [boxed WeaponType, boxed weapon id].
void PlayerSwitchEquipWeaponCmd::SwitchEquipWeapon(const engine::Payload& p) {
  engine::Log::Info("PlayerSwitchEquipWeaponCmd/SwitchEquipWeapon()");
  const auto list = engine::PayloadCast<std::vector<engine::Payload>>(p);
  // The order of the two entries is fixed, and at() throws if the list is too short, even when
  // there is no player.
  const auto type = engine::PayloadCast<QM01::WeaponType>(list.at(0));
  const int id = engine::PayloadCast<int>(list.at(1));
  if (!FPSPlayer::Instance) return;
  // The next selection of any slot is carried out, even of the weapon already in hand.
  if (auto weapons = FPSPlayer::Instance->PlayerWeaponsComponent) weapons->SetCurWeaponId(-1);
  ::PlayerEntity* entity = FPSPlayer::Instance->PlayerEntity();
  QM01::WeaponModel* record = QM01::WeaponProxy::Instance().GetWeapon(id);
  // An unknown id leaves the loadout alone, though the current weapon id has already been reset
  // above.
  if (!entity || !record) return;
  // Stays -1 for types that send no HUD refresh. The slot numbers are the HUD's own: assault 0,
  // sniper 1, RPG 2, pistol 3.
  int hudSlot = -1;
  switch (type) {
    case QM01::WeaponType::Pistol:
      entity->SetCurPistol(record);
      hudSlot = 3;
      break;
    case QM01::WeaponType::Assault:
      entity->SetCurAssault(record);
      hudSlot = 0;
      break;
    case QM01::WeaponType::Sniper:
      entity->SetCurSniper(record);
      hudSlot = 1;
      break;
    case QM01::WeaponType::RPG:
      entity->SetCurRPG(record);
      hudSlot = 2;
      break;
    // The knife is equipped like the others but sends no refresh.
    case QM01::WeaponType::Knife:
      entity->SetCurKnife(record);
      break;
    case QM01::WeaponType::Prop:
    case QM01::WeaponType::Zombie:
      break;
  }
  if (hudSlot >= 0)
    HxFramework::MVC::ViewDispatcher::Instance().Dispatch(PlayerViewEvents::RefreshWeaponType,
                                                          hudSlot);
}
