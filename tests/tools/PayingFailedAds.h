#pragma once
#include <string_view>

#include "LongPlayAds.h"

// A layer that pays for the ads it fails, as a faulty network would.
class PayingFailedAds : public LongPlayAds {
 public:
  using LongPlayAds::LongPlayAds;
  void ShowReward(Action reward, std::string_view adPos, bool selfAd,
                  std::string_view tips) override {
    const int failedBefore = failed();
    LongPlayAds::ShowReward(reward, adPos, selfAd, tips);
    if (failed() != failedBefore && reward) reward();
  }
};
