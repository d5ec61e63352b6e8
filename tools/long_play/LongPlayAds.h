#pragma once
#include <cstdint>
#include <random>
#include <string_view>

#include "RunnerRewardAds.h"

// The long play's rewarded ads: most pay out as soon as they are asked for; a share of them fail,
// drawn from the seed, as the network's unfilled ad does. Each show puts up the wait overlay with
// the caller's failure tip, as the mediation layer does: an ad that pays takes it down as it
// opens, one that fails leaves it to count down to the tip.
class LongPlayAds : public RunnerRewardAds {
 public:
  // How long the overlay waits for an ad before it shows the tip.
  static constexpr float kTipAfterSeconds = 5.0f;

  LongPlayAds(std::uint32_t seed, float failShare);

  // From now on this share of the ads fail (0 none, 1 all).
  void SetFailShare(float share) { failShare_ = share; }

  void ShowReward(Action reward, std::string_view adPos, bool isNoFillShowSelfAd,
                  std::string_view timeOutTips) override;

 protected:
  bool Fails() override;

 private:
  std::mt19937 random_;
  float failShare_;
};
