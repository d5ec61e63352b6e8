#pragma once
#include <string_view>

#include "sdk/NoAdsLayer.h"

// The runner's rewarded ads: each one pays out as soon as it is asked for, except those that
// fail (here the first `failFirst`), which answer as an ad that does not load: the reward never
// comes. No other kind of ad is offered, so the match goes on past every banner and interstitial
// as it does without ads.
class RunnerRewardAds : public HxSDK::NoAdsLayer {
 public:
  explicit RunnerRewardAds(int failFirst = 0) : failuresLeft_(failFirst) {}

  int asked() const { return asked_; }
  int failed() const { return failed_; }

  bool HasRewardManager() const override { return true; }
  void ShowReward(Action reward, std::string_view, bool, std::string_view) override;
  bool RewardLoaded() override { return true; }

 protected:
  // Whether the ad now asked for fails.
  virtual bool Fails();

 private:
  int failuresLeft_;
  int asked_ = 0;
  int failed_ = 0;
};
