#pragma once
#include <functional>
#include <string_view>

#include "sdk/IAdLayer.h"

namespace HxSDK {

// An ad layer with no ads in it: nothing loads, shows or pays. What waits on an ad goes on at
// once (the start-up gate, an interstitial's next step); the menu-time language prompt needs a
// medium rectangle, so it never shows and its action never runs. Runs without the mediation
// network (the headless tools) and test layers start from it and override what they script.
class NoAdsLayer : public IAdLayer {
 public:
  void StartSelfAds() override {}
  void Init(Config::SDKConfig& config, Action initialised, Action onAppOpened) override;
  bool IsRemoveAds() const override { return false; }

  bool HasBannerManager(BannerKind) const override { return false; }
  void ShowBanner(BannerKind, std::string_view) override {}
  void HideBanner(BannerKind) override {}
  bool AnyBannerUnitLoaded(BannerKind) override { return false; }

  bool HasInterstitialManager() const override { return false; }
  bool InterstitialAdsRemoved() const override { return false; }
  void ShowInterstitial(std::string_view adPos, Action showNextAction, bool isNoFillShowSelfAd,
                        float showInterstitialCDTime) override;
  void RequestInterstitial() override {}
  bool InterstitialLoaded() override { return false; }
  void ShowInterstitialAd(std::string_view, Action) override {}

  bool HasRewardManager() const override { return false; }
  void ShowReward(Action, std::string_view, bool, std::string_view) override {}
  bool RewardLoaded() override { return false; }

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

}  // namespace HxSDK
