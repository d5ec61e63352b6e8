/*
 * Loads the saved profile in the constructor and afterwards keeps memory, store and views in step.
 * Loading fills or corrects values without raising a view event. The setters defined here store
 * first and notify second, so a listener reading the model sees the new value. Corrections made
 * with Hold stay in memory until the next Set writes the key. The trophy setter also has the team
 * maps checked for unlocking.
 */
#include "profile/PlayerModel.h"

#include <algorithm>
#include <utility>

#include "data/DateTime.h"
#include "data/DateTimeUtil.h"
#include "data/tables/LevelDataData.h"
#include "engine/core/Log.h"
#include "framework/ViewDispatcher.h"
#include "profile/PVPCountryProxy.h"
#include "profile/PVPMapProxy.h"
#include "profile/ViewEnum.h"

namespace QM01 {
namespace {

// T becomes the payload's type: int for coins, std::int64_t for the ad-reward time.
template <class T>
void Raise(ViewEnum id, T value) {
  HxFramework::MVC::ViewDispatcher::Instance().Dispatch(static_cast<int>(id), value);
}

std::int64_t Now() { return DateTimeUtil::DateTimeToTimeStamp(DateTime::Now()); }

}  // namespace

PlayerModel::PlayerModel() {
  const std::int64_t now = Now();
  curCoin_.Load();
  curCup_.Load();
  curCup_.Hold(std::max(0, curCup_.Get()));
  curPVPMapId_.Load();
  curVORXMapId_.Load();
  curZombieMapId_.Load();
  // Without a saved stamp the current time is used, so a fresh profile counts elapsed time from
  // now and not from 0.
  quitApplicationTime_.Load(now);
  lotteryCnt_.Load();
  // Counts with a floor keep it also against a save edited by hand.
  lotteryCnt_.Hold(std::max(0, lotteryCnt_.Get()));
  lastLotteryDateTime_.Load();
  adRewardLastObtainTime_.Load(now);
  dailyRewardSignDays_.Load();
  dailyRewardLastSignDate_.Load();
  dailyRewardSignRoundNumber_.Load();
  lastEquipWeaponType_.Load();

  // A finished round starts again on a later day; the key keeps its value until the next sign-in.
  if (dailyRewardSignDays_.Get() > 6 &&
      dailyRewardLastSignDate_.Get() < DateTimeUtil::GetDateZeroTimeStamp(DateTime::Now()))
    dailyRewardSignDays_.Hold(0);

  curHeadId_.Load();
  LoadFlagAndName();

  curWinningStreak_.Load();
  isUnLockAllWeapon_.Load();
  pveUnLockMaxLevelId_.Load();
  LoadCurPVELevelId();
  pveGiftBoxObtainRound_.Load();
  isRateFive_.Load();

  // Presence has to be tested before the mark is written; the stored number plays no part.
  isNewPlayer_ = !newPlayerMark_.IsSaved();
  if (isNewPlayer_) newPlayerMark_.Set(1);

  BloodVolume = 200;
  OfflineRewardIsObtain = false;
}

void PlayerModel::LoadCurPVELevelId() {
  // Without a key the default level 1 stands, and the level table is not needed.
  if (!curPVELevelId_.IsSaved()) return;
  curPVELevelId_.Load();
  // A level the table lacks (an edited save, an older build) would break every PVE start.
  const int count = LevelDataData().GetDataNum();
  const int saved = curPVELevelId_.Get();
  // With 40 levels, a saved 0 or 41 fails this test and reads as 1.
  if (saved >= 1 && saved <= count) return;
  engine::Log::Warning("QM01.PlayerModel: saved " + curPVELevelId_.Key() + " " +
                       std::to_string(saved) + " is not in the level table (1.." +
                       std::to_string(count) + "); reading 1");
  curPVELevelId_.Hold(1);
}

void PlayerModel::LoadFlagAndName() {
  // The key's presence marks an existing profile; its value could not, since 0 is also a real
  // country row.
  if (curCountryId_.IsSaved()) {
    curCountryId_.Load();
    curName_.Load();
    return;
  }
  // First load of this profile.
  auto& countries = PVPCountryProxy::Instance();
  // The country goes first because the name is requested with CurCountryId.
  SetCurCountryId(countries.GetRandom().CountryId);
  SetCurName(countries.GetRandomNameById(CurCountryId()));
}

void PlayerModel::SetCurCoin(int value) {
  // No floor: the senders check the balance before a cost.
  curCoin_.Set(value);
  Raise(ViewEnum::PlayerCoinChanged, value);
}

void PlayerModel::SetCurCup(int value) {
  curCup_.Set(std::max(0, value));
  // Passes the stored total and not the argument, so the maps are checked against the floored
  // number.
  PVPMapProxy::Instance().CheckOrUnLockMap(CurCup());
}

void PlayerModel::SetCurPVPMapId(int value) {
  curPVPMapId_.Set(value);
  Raise(ViewEnum::PlayerPVPMapIdModified, value);
}

void PlayerModel::SetCurZombieMapId(int value) {
  curZombieMapId_.Set(value);
  Raise(ViewEnum::PlayerZombieMapIdModified, value);
}

void PlayerModel::SetCurVORXMapId(int value) {
  curVORXMapId_.Set(value);
  Raise(ViewEnum::PlayerVORXMapIdModified, value);
}

void PlayerModel::SetCurPVELevelId(int value) {
  curPVELevelId_.Set(value);
  Raise(ViewEnum::PlayerPVECurLevelModified, value);
}

void PlayerModel::SetLotteryCnt(int value) {
  // Floored before both uses, so the event carries the same count as the store.
  value = std::max(0, value);
  lotteryCnt_.Set(value);
  Raise(ViewEnum::PlayerCurLotteryCntChanged, value);
}

void PlayerModel::SetAdRewardLastObtainTime(std::int64_t timeStamp) {
  adRewardLastObtainTime_.Set(timeStamp);
  Raise(ViewEnum::AdRewardLastObtainRewardTimeChanged, timeStamp);
}

}  // namespace QM01
