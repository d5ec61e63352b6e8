#pragma once
#include <string_view>

#include "sdk/NoAdsLayer.h"

// The ad layer a test stands in: rewarded ads are the test's own to script; everything else has
// no ads to show, and an interstitial carries straight on to its next step. A test's layer
// overrides the few answers it needs.
class StubAdLayer : public HxSDK::NoAdsLayer {
 public:
  void ShowReward(Action rewardAction, std::string_view adPos, bool isNoFillShowSelfAd,
                  std::string_view timeOutTips) override = 0;
  bool HasRewardManager() const override { return true; }
  bool RewardLoaded() override { return true; }
  // The start-up gate stays shut: tests that load the menu scene open its pages themselves.
  void Init(HxSDK::Config::SDKConfig&, Action, Action) override {}
};
