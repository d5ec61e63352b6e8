#include "RunnerRewardAds.h"

void RunnerRewardAds::ShowReward(Action reward, std::string_view, bool, std::string_view) {
  ++asked_;
  if (failuresLeft_ > 0) {
    --failuresLeft_;
    return;
  }
  if (reward) reward();
}
