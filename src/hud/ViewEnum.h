#pragma once
#include "engine/core/EnumNames.h"

namespace QM05 {

// The in-match view events on ViewDispatcher; each id has one payload type, and the HUD's
// mediator is their one listener.
enum class ViewEnum : int {
  AddNpcToRader = 0,
  RemoveNpcToRader = 1,
  SetPlayer = 2,
  RefreshHp = 3,
  RefreshRedScore = 4,
  RefreshBlueScore = 5,
  RefreshPveKillNum = 6,
  AddKillTips = 7,
  SetGameModeIsPve = 8,
  OpenSwitchWeaponPanle = 9,
  SwitchEquipWeapon = 10,
  ShowSight = 11,
  GameOver = 12,
  HeadShoot = 13,
  RefreshGrenadeNum = 14,
  RefreshMedkitNum = 15,
  AddGrebadeTip = 16,
  AddHitTip = 17,
  AddPveSniperTip = 18,
  RemovePveSniperTip = 19,
  HideGamePanel = 20,
  OpenSupplyAmmoPanel = 21,
  GetDrowWweapon = 22,
  LeaveDrowWweapon = 23,
  SetSquat = 24,
  SwitchWeaponType = 25,
  WinTip = 26,
  NoMoreGrenade = 27,
  NoMoreMedkit = 28,
  NoMoreAmmo = 29,
  RefreshWeaponType = 30,
  OpenTestWeaponPanle = 31,
  ChangeZombieUI = 32,
  PickUpTestWeapon = 33,
  PickUpBox = 34,
  GetProp = 35,
  LoadingAd = 36,
};

inline constexpr int kViewEnumCount = 37;

}  // namespace QM05
