#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "profile/StoredValue.h"
#include "profile/WeaponType.h"

namespace QM01 {

// The player's persistent profile. Every setter stores the value, writes its key at once and then
// raises its view event (if it has one), also when the value does not change.
class PlayerModel {
 public:
  // Loads every property from the store; the first load of a profile writes its flag, name and
  // new-player mark.
  PlayerModel();

  int CurHeadId() const { return curHeadId_.Get(); }
  void SetCurHeadId(int value) { curHeadId_.Set(value); }
  int CurCountryId() const { return curCountryId_.Get(); }
  void SetCurCountryId(int value) { curCountryId_.Set(value); }
  const std::string& CurName() const { return curName_.Get(); }
  void SetCurName(std::string value) { curName_.Set(std::move(value)); }
  int CurWinningStreak() const { return curWinningStreak_.Get(); }
  void SetCurWinningStreak(int value) { curWinningStreak_.Set(value); }

  // The offline reward of this run was shown or found empty.
  bool OfflineRewardIsObtain = false;

  int CurCoin() const { return curCoin_.Get(); }
  void SetCurCoin(int value);
  int CurCup() const { return curCup_.Get(); }
  // Negative totals are stored as 0; unlocks the team maps the new total reaches.
  void SetCurCup(int value);
  int CurPVPMapId() const { return curPVPMapId_.Get(); }
  void SetCurPVPMapId(int value);
  int CurZombieMapId() const { return curZombieMapId_.Get(); }
  void SetCurZombieMapId(int value);
  int CurVORXMapId() const { return curVORXMapId_.Get(); }
  void SetCurVORXMapId(int value);
  int CurPVELevelId() const { return curPVELevelId_.Get(); }
  void SetCurPVELevelId(int value);
  int PVEUnLockMaxLevelId() const { return pveUnLockMaxLevelId_.Get(); }
  void SetPVEUnLockMaxLevelId(int value) { pveUnLockMaxLevelId_.Set(value); }
  std::int64_t QuitApplicationTime() const { return quitApplicationTime_.Get(); }
  void SetQuitApplicationTime(std::int64_t timeStamp) { quitApplicationTime_.Set(timeStamp); }
  int LotteryCnt() const { return lotteryCnt_.Get(); }
  void SetLotteryCnt(int value);
  std::int64_t AdRewardLastObtainTime() const { return adRewardLastObtainTime_.Get(); }
  // Announces the stamp as a 64-bit number.
  void SetAdRewardLastObtainTime(std::int64_t timeStamp);
  int DailyRewardSignDays() const { return dailyRewardSignDays_.Get(); }
  void SetDailyRewardSignDays(int value) { dailyRewardSignDays_.Set(value); }
  std::int64_t DailyRewardLastSignDate() const { return dailyRewardLastSignDate_.Get(); }
  void SetDailyRewardLastSignDate(std::int64_t dayStamp) { dailyRewardLastSignDate_.Set(dayStamp); }
  int DailyRewardSignRoundNumber() const { return dailyRewardSignRoundNumber_.Get(); }
  void SetDailyRewardSignRoundNumber(int value) { dailyRewardSignRoundNumber_.Set(value); }
  bool IsUnLockAllWeapon() const { return isUnLockAllWeapon_.Get(); }
  void SetIsUnLockAllWeapon(bool value) { isUnLockAllWeapon_.Set(value); }
  // True in the run that created the profile.
  bool IsNewPlayer() const { return isNewPlayer_; }

  // Only the developer data editor shows it.
  int BloodVolume = 200;

  WeaponType LastEquipWeaponType() const { return lastEquipWeaponType_.Get(); }
  void SetLastEquipWeaponType(WeaponType value) { lastEquipWeaponType_.Set(value); }
  std::int64_t LastLotteryDateTime() const { return lastLotteryDateTime_.Get(); }
  void SetLastLotteryDateTime(std::int64_t dayStamp) { lastLotteryDateTime_.Set(dayStamp); }
  int PVEGiftBoxObtainRound() const { return pveGiftBoxObtainRound_.Get(); }
  void SetPVEGiftBoxObtainRound(int value) { pveGiftBoxObtainRound_.Set(value); }
  bool IsRateFive() const { return isRateFive_.Get(); }
  void SetIsRateFive(bool value) { isRateFive_.Set(value); }

  // Kept only in their keys.
  int BattleNum() const { return battleNum_.Get(); }
  void SetBattleNum(int value) { battleNum_.Set(value); }
  int IsOpenRateNum() const { return isOpenRateNum_.Get(); }
  void SetIsOpenRateNum(int value) { isOpenRateNum_.Set(value); }

 private:
  void LoadCurPVELevelId();
  void LoadFlagAndName();

  // Every key of the profile; the values are the defaults of a fresh profile.
  StoredValue<int> curHeadId_{"PlayerModel_CurHeadId", 0};
  StoredValue<int> curCountryId_{"PlayerModel_CurFlagId", 0};
  StoredValue<std::string> curName_{"PlayerModel_CurName", ""};
  StoredValue<int> curWinningStreak_{"PlayerModel_CurWinningStreak", 0};
  StoredValue<int> curCoin_{"PlayerModel_CurCoin", 2000};
  StoredValue<int> curCup_{"PlayerModel_CurCup", 0};
  StoredValue<int> curPVPMapId_{"PlayerModel_CurPVPMapId", 1};
  StoredValue<int> curZombieMapId_{"PlayerModel_CurZombieMapId", 1};
  StoredValue<int> curVORXMapId_{"PlayerModel_CurVORXMapId", 1};
  StoredValue<int> curPVELevelId_{"PlayerModel_CurPVELevelId", 1};
  StoredValue<int> pveUnLockMaxLevelId_{"PlayerModel_PVEUnLockMaxLevelId", 1};
  // Timestamps default to the time of the first load.
  StoredValue<std::int64_t> quitApplicationTime_{"PlayerModel_QuitApplicationTime", 0};
  StoredValue<int> lotteryCnt_{"PlayerModel_LotteryCnt", 0};
  StoredValue<std::int64_t> adRewardLastObtainTime_{"PlayerModel_AdRewardLastObtainTime", 0};
  StoredValue<int> dailyRewardSignDays_{"PlayerModel_DailyRewardSignDays", 0};
  StoredValue<std::int64_t> dailyRewardLastSignDate_{"PlayerModel_DailyRewardLastSignDate", 0};
  StoredValue<int> dailyRewardSignRoundNumber_{"PlayerModel_DailyRewardSignRoundNumber", 0};
  StoredValue<bool> isUnLockAllWeapon_{"PlayerModel_IsUnLockAllWeapon", false};
  StoredValue<WeaponType> lastEquipWeaponType_{"PlayerModel_LastEquipWeaponType",
                                               WeaponType::Assault};
  StoredValue<std::int64_t> lastLotteryDateTime_{"PlayerModel_LastLotteryDateTime", 0};
  StoredValue<int> pveGiftBoxObtainRound_{"PlayerModel_PveGiftBoxObtainRound", 0};
  StoredValue<bool> isRateFive_{"PlayerModel_IsRateFive", false};
  StoredValue<int> newPlayerMark_{"PlayerModel_IsNewPlayer", 1};
  StoredKey<int> battleNum_{"BattleNum", 0};
  StoredKey<int> isOpenRateNum_{"IsOpenRateNum", 0};
  bool isNewPlayer_ = false;
};

}  // namespace QM01
