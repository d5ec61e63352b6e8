#pragma once
#include <functional>
#include <string_view>

#include "sdk/IAdLayer.h"

// The runner's rewarded ads: each one pays out as soon as it is asked for, except the first
// `failFirst`, which fail as an ad that does not load. No other kind of ad is offered, so the
// match goes on past every banner and interstitial as it does without ads.
class RunnerRewardAds : public HxSDK::IAdLayer {
 public:
  explicit RunnerRewardAds(int failFirst = 0) : failuresLeft_(failFirst) {}

  int asked() const { return asked_; }

  void StartSelfAds() override {}
  void Init(HxSDK::Config::SDKConfig&, Action, Action) override {}
  bool IsRemoveAds() const override { return false; }
  bool HasBannerManager(BannerKind) const override { return false; }
  void ShowBanner(BannerKind, std::string_view) override {}
  void HideBanner(BannerKind) override {}
  bool AnyBannerUnitLoaded(BannerKind) override { return false; }
  bool HasInterstitialManager() const override { return false; }
  bool InterstitialAdsRemoved() const override { return false; }
  void ShowInterstitial(std::string_view, Action, bool, float) override {}
  void RequestInterstitial() override {}
  bool InterstitialLoaded() override { return false; }
  void ShowInterstitialAd(std::string_view, Action) override {}
  bool HasRewardManager() const override { return true; }
  void ShowReward(Action reward, std::string_view, bool, std::string_view) override;
  bool RewardLoaded() override { return true; }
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

 private:
  int failuresLeft_;
  int asked_ = 0;
};
