/*
 * Counts each ad request, then pays its reward at once or, while failures remain, drops it.
 */
#include "RunnerRewardAds.h"

void RunnerRewardAds::ShowReward(Action reward, std::string_view, bool, std::string_view) {
  ++asked_;
  if (Fails()) {
    ++failed_;
    return;
  }
  if (reward) reward();
}

// Each call uses up one failure, so call it once per ad.
bool RunnerRewardAds::Fails() {
  if (failuresLeft_ <= 0) return false;
  --failuresLeft_;
  return true;
}
