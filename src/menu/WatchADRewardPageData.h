#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "menu/IWatchAdRewardData.h"

namespace QM01 {

// The free-rewards page: every entry of the ad-reward table in table order, and the last claim.
struct WatchADRewardPageData {
  // Whole seconds since the epoch.
  std::int64_t LastObtainRewardTime = 0;
  std::vector<std::shared_ptr<IWatchAdRewardData>> RewardList;

  // A claim needs no ad once the free interval has passed since the last claim.
  bool IsFree() const;
  // The entry with that id; null when there is none.
  IWatchAdRewardData* Find(int id) const;
  // Some entry is short of the day's claims although the last claim was on an earlier local day:
  // the midnight refill went past while nobody counted it.
  bool MissedDailyRefill() const;
};

}  // namespace QM01
