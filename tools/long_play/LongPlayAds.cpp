/*
 * Wraps each rewarded ad in the wait overlay and settles failures by a seeded draw.
 */
#include "LongPlayAds.h"

#include <string>
#include <utility>

#include "sdk/loading/SdkLoading.h"

LongPlayAds::LongPlayAds(std::uint32_t seed, float failShare)
    : random_(seed), failShare_(failShare) {}

void LongPlayAds::ShowReward(Action reward, std::string_view adPos, bool isNoFillShowSelfAd,
                             std::string_view timeOutTips) {
  // The overlay goes up first: an ad that pays within the call below would otherwise hide it too
  // early.
  HxSDK::SdkLoading::Show(std::string(timeOutTips), kTipAfterSeconds, nullptr);
  RunnerRewardAds::ShowReward(
      [reward = std::move(reward)] {
        HxSDK::SdkLoading::Hide();
        if (reward) reward();
      },
      adPos, isNoFillShowSelfAd, timeOutTips);
}

bool LongPlayAds::Fails() {
  // With a share of 0.25, a draw of 0.2 fails and 0.25 pays.
  return std::uniform_real_distribution<float>(0.0f, 1.0f)(random_) < failShare_;
}
