#pragma once
#include <string_view>

#include "sdk/NoAdsLayer.h"

// The runner's rewarded ads: each one pays out as soon as it is asked for, except the first
// `failFirst`, which fail as an ad that does not load. No other kind of ad is offered, so the
// match goes on past every banner and interstitial as it does without ads.
class RunnerRewardAds : public HxSDK::NoAdsLayer {
 public:
  explicit RunnerRewardAds(int failFirst = 0) : failuresLeft_(failFirst) {}

  int asked() const { return asked_; }

  bool HasRewardManager() const override { return true; }
  void ShowReward(Action reward, std::string_view, bool, std::string_view) override;
  bool RewardLoaded() override { return true; }

 private:
  int failuresLeft_;
  int asked_ = 0;
};
