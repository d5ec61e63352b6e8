/*
 * Creates the in-match commands by type and then hands over to the menu's command manager. The
 * command classes bind their own ids to handlers in their AddCmd overrides, so this code needs
 * neither ids nor payload types.
 */
#include "player/cmd/CmdManager.h"

#include "framework/mvc/CmdBase.h"
#include "player/cmd/GamePauseCmd.h"
#include "player/cmd/GetGrenadeCmd.h"
#include "player/cmd/GetMedkitCmd.h"
#include "player/cmd/OpenZombieBuffCmd.h"
#include "player/cmd/PickUpWeaponCmd.h"
#include "player/cmd/PlayerAimCmd.h"
#include "player/cmd/PlayerFireCmd.h"
#include "player/cmd/PlayerGrenadeCmd.h"
#include "player/cmd/PlayerJumpCmd.h"
#include "player/cmd/PlayerMedkitCmd.h"
#include "player/cmd/PlayerMoveCmd.h"
#include "player/cmd/PlayerReloadCmd.h"
#include "player/cmd/PlayerRotateCmd.h"
#include "player/cmd/PlayerSquatCmd.h"
#include "player/cmd/PlayerSwitchEquipWeaponCmd.h"
#include "player/cmd/PlayerSwitchWeaponCmd.h"
#include "player/cmd/ReviveOverCmd.h"
#include "player/cmd/SupplyAmmoCmd.h"
#include "player/cmd/SwitchNextWeaponCmd.h"
#include "profile/CmdManager.h"

void CmdManager::Init() {
  Init05();
  // The qualifier matters: inside this class plain CmdManager means the class itself, and Init
  // would ask for another copy of its own type.
  HxFramework::MVC::CmdManagerBase::Create<QM01::CmdManager>();
}

void CmdManager::Init05() {
  using HxFramework::MVC::CmdBase;
  // Nothing is discovered automatically: a new in-match command class has to be added to this list
  // by hand.
  CmdBase::Create<PlayerMoveCmd>();
  CmdBase::Create<PlayerRotateCmd>();
  CmdBase::Create<PlayerFireCmd>();
  CmdBase::Create<PlayerReloadCmd>();
  CmdBase::Create<PlayerSquatCmd>();
  CmdBase::Create<PlayerJumpCmd>();
  CmdBase::Create<PlayerGrenadeCmd>();
  CmdBase::Create<PlayerMedkitCmd>();
  CmdBase::Create<PlayerSwitchWeaponCmd>();
  CmdBase::Create<PlayerSwitchEquipWeaponCmd>();
  CmdBase::Create<GamePauseCmd>();
  CmdBase::Create<PlayerAimCmd>();
  CmdBase::Create<SupplyAmmoCmd>();
  CmdBase::Create<PickUpWeaponCmd>();
  CmdBase::Create<SwitchNextWeaponCmd>();
  CmdBase::Create<ReviveOverCmd>();
  CmdBase::Create<GetGrenadeCmd>();
  CmdBase::Create<GetMedkitCmd>();
  CmdBase::Create<OpenZombieBuffCmd>();
}
