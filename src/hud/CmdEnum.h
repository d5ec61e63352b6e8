/*
 * Numbers the HUD's commands and pairs each number with its name as text. The enum and the
 * ENGINE_ENUM_NAMES table are separate lists kept in step by hand, so a new command needs an entry
 * in both. A command's payload type is not recorded here, so sender and handler have to agree on
 * it themselves.
 */
#pragma once
#include "engine/core/EnumNames.h"

namespace QM05 {

// The in-match commands the HUD sends on CommandDispatcher; each has one payload type. The
// player's command handlers take them.
enum class CmdEnum : int {
  // The values are written out, so inserting a command between others does not renumber them.
  PlayerMove = 0,
  PlayerRotate = 1,
  SwitchWeapon = 2,
  Fire = 3,
  Reload = 4,
  Squat = 5,
  Jump = 6,
  Grenade = 7,
  Medkit = 8,
  Aim = 9,
  SwitchEquipWeapon = 10,
  GamePause = 11,
  SupplyAmmo = 12,
  PickUpWeapon = 13,
  SwitchNextWeapon = 14,
  ReviveOver = 15,
  GetGrenade = 16,
  GetMedkit = 17,
  OpenZombieBuff = 18,
};

// Each string repeats its enumerator's spelling; renaming one means changing the other here.
ENGINE_ENUM_NAMES(CmdEnum, {{CmdEnum::PlayerMove, "PlayerMove"},
                            {CmdEnum::PlayerRotate, "PlayerRotate"},
                            {CmdEnum::SwitchWeapon, "SwitchWeapon"},
                            {CmdEnum::Fire, "Fire"},
                            {CmdEnum::Reload, "Reload"},
                            {CmdEnum::Squat, "Squat"},
                            {CmdEnum::Jump, "Jump"},
                            {CmdEnum::Grenade, "Grenade"},
                            {CmdEnum::Medkit, "Medkit"},
                            {CmdEnum::Aim, "Aim"},
                            {CmdEnum::SwitchEquipWeapon, "SwitchEquipWeapon"},
                            {CmdEnum::GamePause, "GamePause"},
                            {CmdEnum::SupplyAmmo, "SupplyAmmo"},
                            {CmdEnum::PickUpWeapon, "PickUpWeapon"},
                            {CmdEnum::SwitchNextWeapon, "SwitchNextWeapon"},
                            {CmdEnum::ReviveOver, "ReviveOver"},
                            {CmdEnum::GetGrenade, "GetGrenade"},
                            {CmdEnum::GetMedkit, "GetMedkit"},
                            {CmdEnum::OpenZombieBuff, "OpenZombieBuff"}})

}  // namespace QM05
