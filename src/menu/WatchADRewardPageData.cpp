/*
 * Answers three questions about the free-rewards page from its entries and the time of the last
 * claim.
 */
#include "menu/WatchADRewardPageData.h"

#include <algorithm>

#include "data/DateTime.h"
#include "data/DateTimeUtil.h"
#include "profile/GameDataConst.h"

namespace QM01 {

bool WatchADRewardPageData::IsFree() const {
  const std::int64_t now = DateTimeUtil::DateTimeToTimeStamp(DateTime::Now());
  // The limit itself counts as free. A last claim of 0 leaves the whole time since the epoch, so a
  // first claim is free.
  return now - LastObtainRewardTime >= GameDataConst::AdRewardFreeObtainIntervalTime;
}

IWatchAdRewardData* WatchADRewardPageData::Find(int id) const {
  const auto found = std::find_if(RewardList.begin(), RewardList.end(),
                                  [id](const auto& entry) { return entry->Id() == id; });
  return found == RewardList.end() ? nullptr : found->get();
}

bool WatchADRewardPageData::MissedDailyRefill() const {
  const bool shortOfClaims =
      std::any_of(RewardList.begin(), RewardList.end(), [](const auto& entry) {
        return entry->CurDayEnableOpenCnt() < GameDataConst::AdRewardSingleDayEnableObtainTime;
      });
  // Compares the starts of days, not elapsed time: a claim at 23:59 counts as missed at 00:01.
  return shortOfClaims && DateTimeUtil::GetTimeStampZeroTimeStamp(LastObtainRewardTime) <
                              DateTimeUtil::GetDateZeroTimeStamp(DateTime::Now());
}

}  // namespace QM01
