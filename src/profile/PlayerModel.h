#pragma once
#include <string>

#include "profile/WeaponType.h"

namespace QM01 {

// The player's persistent profile. Every setter stores the value, writes its key at once and then
// raises its view event (if it has one), also when the value does not change.
class PlayerModel {
 public:
  // Loads every property from the store; the first load of a profile writes its flag, name and
  // new-player mark.
  PlayerModel();

  int CurHeadId() const { return curHeadId_; }
  void SetCurHeadId(int value);
  int CurCountryId() const { return curCountryId_; }
  void SetCurCountryId(int value);
  const std::string& CurName() const { return curName_; }
  void SetCurName(std::string value);
  int CurWinningStreak() const { return curWinningStreak_; }
  void SetCurWinningStreak(int value);

  // The offline reward of this run was shown or found empty.
  bool OfflineRewardIsObtain = false;

  int CurCoin() const { return curCoin_; }
  void SetCurCoin(int value);
  int CurCup() const { return curCup_; }
  // Negative totals are stored as 0; unlocks the team maps the new total reaches.
  void SetCurCup(int value);
  int CurPVPMapId() const { return curPVPMapId_; }
  void SetCurPVPMapId(int value);
  int CurZombieMapId() const { return curZombieMapId_; }
  void SetCurZombieMapId(int value);
  int CurVORXMapId() const { return curVORXMapId_; }
  void SetCurVORXMapId(int value);
  int CurPVELevelId() const { return curPVELevelId_; }
  void SetCurPVELevelId(int value);
  int PVEUnLockMaxLevelId() const { return pveUnLockMaxLevelId_; }
  void SetPVEUnLockMaxLevelId(int value);
  int QuitApplicationTime() const { return quitApplicationTime_; }
  void SetQuitApplicationTime(int timeStamp);
  int LotteryCnt() const { return lotteryCnt_; }
  void SetLotteryCnt(int value);
  int AdRewardLastObtainTime() const { return adRewardLastObtainTime_; }
  void SetAdRewardLastObtainTime(int timeStamp);
  int DailyRewardSignDays() const { return dailyRewardSignDays_; }
  void SetDailyRewardSignDays(int value);
  int DailyRewardLastSignDate() const { return dailyRewardLastSignDate_; }
  void SetDailyRewardLastSignDate(int dayStamp);
  int DailyRewardSignRoundNumber() const { return dailyRewardSignRoundNumber_; }
  void SetDailyRewardSignRoundNumber(int value);
  bool IsUnLockAllWeapon() const { return isUnLockAllWeapon_; }
  void SetIsUnLockAllWeapon(bool value);
  // True in the run that created the profile.
  bool IsNewPlayer() const { return isNewPlayer_; }

  // Only the developer data editor shows it.
  int BloodVolume = 200;

  WeaponType LastEquipWeaponType() const { return lastEquipWeaponType_; }
  void SetLastEquipWeaponType(WeaponType value);
  int LastLotteryDateTime() const { return lastLotteryDateTime_; }
  void SetLastLotteryDateTime(int dayStamp);
  int PVEGiftBoxObtainRound() const { return pveGiftBoxObtainRound_; }
  void SetPVEGiftBoxObtainRound(int value);
  bool IsRateFive() const { return isRateFive_; }
  void SetIsRateFive(bool value);

  // Kept only in their keys.
  int BattleNum() const;
  void SetBattleNum(int value);
  int IsOpenRateNum() const;
  void SetIsOpenRateNum(int value);

 private:
  void LoadFlagAndName();

  int curHeadId_ = 0;
  int curCountryId_ = 0;
  std::string curName_;
  int curWinningStreak_ = 0;
  int curCoin_ = 2000;
  int curCup_ = 0;
  int curPVPMapId_ = 1;
  int curZombieMapId_ = 1;
  int curVORXMapId_ = 1;
  int curPVELevelId_ = 1;
  int pveUnLockMaxLevelId_ = 1;
  int quitApplicationTime_ = 0;
  int lotteryCnt_ = 0;
  int adRewardLastObtainTime_ = 0;
  int dailyRewardSignDays_ = 0;
  int dailyRewardLastSignDate_ = 0;
  int dailyRewardSignRoundNumber_ = 0;
  bool isUnLockAllWeapon_ = false;
  bool isNewPlayer_ = false;
  WeaponType lastEquipWeaponType_ = WeaponType::Assault;
  int lastLotteryDateTime_ = 0;
  int pveGiftBoxObtainRound_ = 0;
  bool isRateFive_ = false;
};

}  // namespace QM01
