#pragma once
#include <cstdint>
#include <random>
#include <string_view>

#include "sdk/NoAdsLayer.h"

// The long play's rewarded ads: most pay out as soon as they are asked for; a share of them fail,
// drawn from the seed, and a failed one answers as the network's failed or unfilled ad does: its
// reward never comes. No other kind of ad is offered, so a match goes on past every banner and
// interstitial as it does without ads.
class LongPlayAds : public HxSDK::NoAdsLayer {
 public:
  LongPlayAds(std::uint32_t seed, float failShare);

  // From now on this share of the ads fail (0 none, 1 all).
  void SetFailShare(float share) { failShare_ = share; }
  int asked() const { return asked_; }
  int failed() const { return failed_; }

  bool HasRewardManager() const override { return true; }
  void ShowReward(Action reward, std::string_view adPos, bool isNoFillShowSelfAd,
                  std::string_view timeOutTips) override;
  bool RewardLoaded() override { return true; }

 private:
  std::mt19937 random_;
  float failShare_;
  int asked_ = 0;
  int failed_ = 0;
};
