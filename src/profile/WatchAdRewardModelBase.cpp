/*
 * Loads, refills and saves a reward's claims left for the day, raising a view event on each set.
 */
#include "profile/WatchAdRewardModelBase.h"

#include "data/DateTimeUtil.h"
#include "engine/store/KeyValueStore.h"
#include "framework/ViewDispatcher.h"
#include "profile/GameDataConst.h"
#include "profile/ViewEnum.h"

namespace QM01 {
namespace {

std::string CountKey(const std::string& name) {
  // Keyed by name, not id, so moving a row in the table keeps its count; rows sharing a name share
  // a key.
  return "WatchAdRewardModel_" + name + "_CurDayEnableObtainCnt";
}

}  // namespace

WatchAdRewardModelBase::WatchAdRewardModelBase(int id, std::string name)
    : id_(id), name_(std::move(name)) {
  // An absent key means a full day's claims.
  curDayEnableObtainCnt_ = engine::KeyValueStore::Current().GetInt(
      CountKey(name_), GameDataConst::AdRewardSingleDayEnableObtainTime);
}

void WatchAdRewardModelBase::StartDay(std::int64_t lastObtainTime) {
  const std::int64_t today = DateTimeUtil::GetDateZeroTimeStamp(DateTime::Now());
  // Compares midnights, not elapsed time: after a claim at 23:50, a start at 00:10 refills the
  // count.
  if (DateTimeUtil::GetTimeStampZeroTimeStamp(lastObtainTime) != today)
    SetCurDayEnableObtainCnt(GameDataConst::AdRewardSingleDayEnableObtainTime);
}

void WatchAdRewardModelBase::SetCurDayEnableObtainCnt(int value) {
  curDayEnableObtainCnt_ = value;
  engine::KeyValueStore::Current().SetInt(CountKey(name_), value);
  // Raised after the save, also when the value is unchanged, with the interface pointer as
  // payload.
  HxFramework::MVC::ViewDispatcher::Instance().Dispatch(
      static_cast<int>(ViewEnum::AdRewardCurDayEnableObtainCntChange),
      static_cast<IWatchAdRewardModel*>(this));
}

}  // namespace QM01
