#include "profile/PlayerModel.h"

#include <algorithm>
#include <utility>

#include "data/DateTime.h"
#include "data/DateTimeUtil.h"
#include "engine/store/KeyValueStore.h"
#include "framework/ViewDispatcher.h"
#include "profile/PVPCountryProxy.h"
#include "profile/PVPMapProxy.h"
#include "profile/ViewEnum.h"

namespace QM01 {
namespace {

engine::KeyValueStore& Store() { return engine::KeyValueStore::Current(); }

// The profile counts only a stored 1 as true.
bool ReadBool(std::string_view key) { return Store().GetInt(key, 0) == 1; }

void Raise(ViewEnum id, int value) {
  HxFramework::MVC::ViewDispatcher::Instance().Dispatch(static_cast<int>(id), value);
}

int Now() { return DateTimeUtil::DateTimeToTimeStamp(DateTime::Now()); }

}  // namespace

PlayerModel::PlayerModel() {
  auto& store = Store();
  const int now = Now();
  curCoin_ = store.GetInt("PlayerModel_CurCoin", 2000);
  curCup_ = store.GetInt("PlayerModel_CurCup", 0);
  curPVPMapId_ = store.GetInt("PlayerModel_CurPVPMapId", 1);
  curVORXMapId_ = store.GetInt("PlayerModel_CurVORXMapId", 1);
  curZombieMapId_ = store.GetInt("PlayerModel_CurZombieMapId", 1);
  quitApplicationTime_ = store.GetInt("PlayerModel_QuitApplicationTime", now);
  lotteryCnt_ = store.GetInt("PlayerModel_LotteryCnt", 0);
  lastLotteryDateTime_ = store.GetInt("PlayerModel_LastLotteryDateTime", 0);
  adRewardLastObtainTime_ = store.GetInt("PlayerModel_AdRewardLastObtainTime", now);
  dailyRewardSignDays_ = store.GetInt("PlayerModel_DailyRewardSignDays", 0);
  dailyRewardLastSignDate_ = store.GetInt("PlayerModel_DailyRewardLastSignDate", 0);
  dailyRewardSignRoundNumber_ = store.GetInt("PlayerModel_DailyRewardSignRoundNumber", 0);
  lastEquipWeaponType_ = static_cast<WeaponType>(
      store.GetInt("PlayerModel_LastEquipWeaponType", static_cast<int>(WeaponType::Assault)));

  // A finished round starts again on a later day; the key keeps its value until the next sign-in.
  if (dailyRewardSignDays_ > 6 &&
      dailyRewardLastSignDate_ < DateTimeUtil::GetDateZeroTimeStamp(DateTime::Now()))
    dailyRewardSignDays_ = 0;

  curHeadId_ = store.GetInt("PlayerModel_CurHeadId", 0);
  LoadFlagAndName();

  curWinningStreak_ = store.GetInt("PlayerModel_CurWinningStreak", 0);
  isUnLockAllWeapon_ = ReadBool("PlayerModel_IsUnLockAllWeapon");
  pveUnLockMaxLevelId_ = store.GetInt("PlayerModel_PVEUnLockMaxLevelId", 1);
  curPVELevelId_ = store.GetInt("PlayerModel_CurPVELevelId", 1);
  pveGiftBoxObtainRound_ = store.GetInt("PlayerModel_PveGiftBoxObtainRound", 0);
  isRateFive_ = ReadBool("PlayerModel_IsRateFive");

  isNewPlayer_ = !store.HasKey("PlayerModel_IsNewPlayer");
  if (isNewPlayer_) store.SetInt("PlayerModel_IsNewPlayer", 1);

  BloodVolume = 200;
  OfflineRewardIsObtain = false;
}

void PlayerModel::LoadFlagAndName() {
  auto& store = Store();
  if (store.HasKey("PlayerModel_CurFlagId")) {
    curCountryId_ = store.GetInt("PlayerModel_CurFlagId", 0);
    curName_ = store.GetString("PlayerModel_CurName", "");
    return;
  }
  // First load of this profile.
  auto& countries = PVPCountryProxy::Instance();
  SetCurCountryId(countries.GetRandom().CountryId);
  SetCurName(countries.GetRandomNameById(curCountryId_));
}

void PlayerModel::SetCurHeadId(int value) {
  curHeadId_ = value;
  Store().SetInt("PlayerModel_CurHeadId", value);
}

void PlayerModel::SetCurCountryId(int value) {
  curCountryId_ = value;
  Store().SetInt("PlayerModel_CurFlagId", value);
}

void PlayerModel::SetCurName(std::string value) {
  curName_ = std::move(value);
  Store().SetString("PlayerModel_CurName", curName_);
}

void PlayerModel::SetCurWinningStreak(int value) {
  curWinningStreak_ = value;
  Store().SetInt("PlayerModel_CurWinningStreak", value);
}

void PlayerModel::SetCurCoin(int value) {
  curCoin_ = value;
  Store().SetInt("PlayerModel_CurCoin", value);
  Raise(ViewEnum::PlayerCoinChanged, value);
}

void PlayerModel::SetCurCup(int value) {
  curCup_ = std::max(0, value);
  Store().SetInt("PlayerModel_CurCup", curCup_);
  PVPMapProxy::Instance().CheckOrUnLockMap(curCup_);
}

void PlayerModel::SetCurPVPMapId(int value) {
  curPVPMapId_ = value;
  Store().SetInt("PlayerModel_CurPVPMapId", value);
  Raise(ViewEnum::PlayerPVPMapIdModified, value);
}

void PlayerModel::SetCurZombieMapId(int value) {
  curZombieMapId_ = value;
  Store().SetInt("PlayerModel_CurZombieMapId", value);
  Raise(ViewEnum::PlayerZombieMapIdModified, value);
}

void PlayerModel::SetCurVORXMapId(int value) {
  curVORXMapId_ = value;
  Store().SetInt("PlayerModel_CurVORXMapId", value);
  Raise(ViewEnum::PlayerVORXMapIdModified, value);
}

void PlayerModel::SetCurPVELevelId(int value) {
  curPVELevelId_ = value;
  Store().SetInt("PlayerModel_CurPVELevelId", value);
  Raise(ViewEnum::PlayerPVECurLevelModified, value);
}

void PlayerModel::SetPVEUnLockMaxLevelId(int value) {
  pveUnLockMaxLevelId_ = value;
  Store().SetInt("PlayerModel_PVEUnLockMaxLevelId", value);
}

void PlayerModel::SetQuitApplicationTime(int timeStamp) {
  quitApplicationTime_ = timeStamp;
  Store().SetInt("PlayerModel_QuitApplicationTime", timeStamp);
}

void PlayerModel::SetLotteryCnt(int value) {
  lotteryCnt_ = value;
  Store().SetInt("PlayerModel_LotteryCnt", value);
  Raise(ViewEnum::PlayerCurLotteryCntChanged, value);
}

void PlayerModel::SetAdRewardLastObtainTime(int timeStamp) {
  adRewardLastObtainTime_ = timeStamp;
  Store().SetInt("PlayerModel_AdRewardLastObtainTime", timeStamp);
  Raise(ViewEnum::AdRewardLastObtainRewardTimeChanged, timeStamp);
}

void PlayerModel::SetDailyRewardSignDays(int value) {
  dailyRewardSignDays_ = value;
  Store().SetInt("PlayerModel_DailyRewardSignDays", value);
}

void PlayerModel::SetDailyRewardLastSignDate(int dayStamp) {
  dailyRewardLastSignDate_ = dayStamp;
  Store().SetInt("PlayerModel_DailyRewardLastSignDate", dayStamp);
}

void PlayerModel::SetDailyRewardSignRoundNumber(int value) {
  dailyRewardSignRoundNumber_ = value;
  Store().SetInt("PlayerModel_DailyRewardSignRoundNumber", value);
}

void PlayerModel::SetIsUnLockAllWeapon(bool value) {
  isUnLockAllWeapon_ = value;
  Store().SetInt("PlayerModel_IsUnLockAllWeapon", value ? 1 : 0);
}

void PlayerModel::SetLastEquipWeaponType(WeaponType value) {
  lastEquipWeaponType_ = value;
  Store().SetInt("PlayerModel_LastEquipWeaponType", static_cast<int>(value));
}

void PlayerModel::SetLastLotteryDateTime(int dayStamp) {
  lastLotteryDateTime_ = dayStamp;
  Store().SetInt("PlayerModel_LastLotteryDateTime", dayStamp);
}

void PlayerModel::SetPVEGiftBoxObtainRound(int value) {
  pveGiftBoxObtainRound_ = value;
  Store().SetInt("PlayerModel_PveGiftBoxObtainRound", value);
}

void PlayerModel::SetIsRateFive(bool value) {
  isRateFive_ = value;
  Store().SetInt("PlayerModel_IsRateFive", value ? 1 : 0);
}

int PlayerModel::BattleNum() const { return Store().GetInt("BattleNum", 0); }

void PlayerModel::SetBattleNum(int value) { Store().SetInt("BattleNum", value); }

int PlayerModel::IsOpenRateNum() const { return Store().GetInt("IsOpenRateNum", 0); }

void PlayerModel::SetIsOpenRateNum(int value) { Store().SetInt("IsOpenRateNum", value); }

}  // namespace QM01
