#pragma once
#include <functional>
#include <string_view>

#include "sdk/IAdLayer.h"

// The ad layer a test stands in: rewarded ads are the test's own to script; everything else has
// no ads to show, and an interstitial carries straight on to its next step. A test's layer
// overrides the few answers it needs.
class StubAdLayer : public HxSDK::IAdLayer {
 public:
  void ShowReward(Action rewardAction, std::string_view adPos, bool isNoFillShowSelfAd,
                  std::string_view timeOutTips) override = 0;
  bool HasRewardManager() const override { return true; }
  bool RewardLoaded() override { return true; }

  void StartSelfAds() override {}
  void Init(HxSDK::Config::SDKConfig&, Action, Action) override {}
  bool IsRemoveAds() const override { return false; }
  bool HasBannerManager(BannerKind) const override { return false; }
  void ShowBanner(BannerKind, std::string_view) override {}
  void HideBanner(BannerKind) override {}
  bool AnyBannerUnitLoaded(BannerKind) override { return false; }
  bool HasInterstitialManager() const override { return false; }
  bool InterstitialAdsRemoved() const override { return false; }
  void ShowInterstitial(std::string_view, Action next, bool, float) override {
    if (next) next();
  }
  void RequestInterstitial() override {}
  bool InterstitialLoaded() override { return false; }
  void ShowInterstitialAd(std::string_view, Action) override {}
  bool HasAppOpenManager() const override { return false; }
  bool AppOpenAdsRemoved() const override { return false; }
  bool AppOpenIsInited() const override { return false; }
  void RequestAppOpen() override {}
  bool AppOpenLoaded() override { return false; }
  void ShowOpenAd(std::string_view, Action) override {}
  void ShowGDPRConsentDialogAndWait(std::function<void(bool)>) override {}
  void ShowPrivate() override {}
  void SetIsEUAccpetPersonalizedAds(bool) override {}
  void SetNpa(bool) override {}
  void ShowChooseLanguageOrCY(Action) override {}
};
