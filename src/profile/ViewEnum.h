#pragma once

namespace QM01 {

// The menu view events on ViewDispatcher, raised by the profile's setters; each id has one payload
// type. 1022 and 1023 are free.
enum class ViewEnum : int {
  PlayerCoinChanged = 1000,
  PlayerPVPMapIdModified = 1001,
  PlayerZombieMapIdModified = 1002,
  PlayerVORXMapIdModified = 1003,
  PlayerPVECurLevelModified = 1004,
  PlayerCurLotteryCntChanged = 1005,
  WeaponUnLock = 1006,
  WeaponEquip = 1007,
  WeaponTryUse = 1008,
  WeaponUnLockAll = 1009,
  WeaponObtainCntChanged = 1010,
  StartLottery = 1011,
  LotteryGiftBoxIsOpenChanged = 1012,
  AdRewardCurDayEnableObtainCntChange = 1013,
  AdRewardLastObtainRewardTimeChanged = 1014,  // the new stamp, as std::int64_t
  PVPPanelMapGiftBoxOpenChanged = 1015,
  PVPMapMVPCntModified = 1016,
  PVPMapUnlock = 1017,
  ZombieMapUnlock = 1018,
  PVEPanelGiftBoxModifyed = 1019,
  PVELevelModified = 1020,
  ModifiedPlayerBaseInfo = 1021,
  DailyRewardSinged = 1024,
};

}  // namespace QM01
