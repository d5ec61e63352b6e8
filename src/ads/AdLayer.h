/*
 * Declares the ad layer as the SDK facade uses it, one group of calls for each kind of ad plus the
 * consent and privacy dialogs. Register must run before the facade can reach the layer; Init then
 * passes the configuration and the start-up callbacks to the root. The class has no fields, so its
 * state is that of the managers behind it.
 */
#pragma once
#include <functional>
#include <string_view>

#include "sdk/IAdLayer.h"

namespace HxSDK::Ad {

// What the facade sees of the ad layer: each call reaches the root's managers.
class AdLayer : public IAdLayer {
 public:
  static AdLayer& Instance();
  // Plugs the layer and the app-open loading screen into the facade; once, as the game starts.
  static void Register();

  void StartSelfAds() override;
  void Init(Config::SDKConfig& config, Action initialised, Action onAppOpened) override;
  bool IsRemoveAds() const override;

  // Separates a missing manager from one with nothing loaded; AnyBannerUnitLoaded answers false
  // for both.
  bool HasBannerManager(BannerKind kind) const override;
  void ShowBanner(BannerKind kind, std::string_view adPos) override;
  void HideBanner(BannerKind kind) override;
  bool AnyBannerUnitLoaded(BannerKind kind) override;

  bool HasInterstitialManager() const override;
  bool InterstitialAdsRemoved() const override;
  void ShowInterstitial(std::string_view adPos, Action showNextAction, bool isNoFillShowSelfAd,
                        float showInterstitialCDTime) override;
  void RequestInterstitial() override;
  bool InterstitialLoaded() override;
  // `onShown` fires when the ad is reported as shown, not when it closes.
  void ShowInterstitialAd(std::string_view adPos, Action onShown) override;

  bool HasRewardManager() const override;
  void ShowReward(Action rewardAction, std::string_view adPos, bool isNoFillShowSelfAd,
                  std::string_view timeOutTips) override;
  bool RewardLoaded() override;

  bool HasAppOpenManager() const override;
  bool AppOpenAdsRemoved() const override;
  bool AppOpenIsInited() const override;
  void RequestAppOpen() override;
  bool AppOpenLoaded() override;
  // `done` may run before this call returns, so whatever it uses must be ready beforehand.
  void ShowOpenAd(std::string_view adPos, Action done) override;

  void ShowGDPRConsentDialogAndWait(std::function<void(bool)> answer) override;
  void ShowPrivate() override;
  void SetIsEUAccpetPersonalizedAds(bool accepted) override;
  void SetNpa(bool nonPersonalised) override;
  void ShowChooseLanguageOrCY(Action action) override;
};

}  // namespace HxSDK::Ad
