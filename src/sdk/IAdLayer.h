#pragma once
#include <functional>
#include <string_view>

#include "sdk/config/SDKConfig.h"

namespace HxSDK {

// What the facade needs of the ad layer and the self-promotion manager. The ad layer sits above
// the SDK, so it plugs itself in with SDKMgr::RegisterAdLayer; until then the facade runs
// without ads.
class IAdLayer {
 public:
  using Action = std::function<void()>;
  enum class BannerKind { Main, Second, Native };

  virtual ~IAdLayer() = default;

  // Start-up: the self-promotion manager first, then the ad layer with its gate, which runs
  // onAppOpened once the first-run prompts allow.
  virtual void StartSelfAds() = 0;
  virtual void Init(Config::SDKConfig& config, Action initialised, Action onAppOpened) = 0;
  virtual bool IsRemoveAds() const = 0;

  virtual bool HasBannerManager(BannerKind kind) const = 0;
  virtual void ShowBanner(BannerKind kind, std::string_view adPos) = 0;
  virtual void HideBanner(BannerKind kind) = 0;
  virtual bool AnyBannerUnitLoaded(BannerKind kind) = 0;

  virtual bool HasInterstitialManager() const = 0;
  virtual bool InterstitialAdsRemoved() const = 0;
  virtual void ShowInterstitial(std::string_view adPos, Action showNextAction,
                                bool isNoFillShowSelfAd, float showInterstitialCDTime) = 0;
  virtual void RequestInterstitial() = 0;
  virtual bool InterstitialLoaded() = 0;
  // onShown runs when the interstitial reports that it shows.
  virtual void ShowInterstitialAd(std::string_view adPos, Action onShown) = 0;

  virtual bool HasRewardManager() const = 0;
  virtual void ShowReward(Action rewardAction, std::string_view adPos, bool isNoFillShowSelfAd,
                          std::string_view timeOutTips) = 0;
  virtual bool RewardLoaded() = 0;

  virtual bool HasAppOpenManager() const = 0;
  virtual bool AppOpenAdsRemoved() const = 0;
  virtual bool AppOpenIsInited() const = 0;
  virtual void RequestAppOpen() = 0;
  virtual bool AppOpenLoaded() = 0;
  virtual void ShowOpenAd(std::string_view adPos, Action done) = 0;

  virtual void ShowGDPRConsentDialogAndWait(std::function<void(bool)> answer) = 0;
  virtual void ShowPrivate() = 0;
  virtual void SetIsEUAccpetPersonalizedAds(bool accepted) = 0;
  virtual void SetNpa(bool nonPersonalised) = 0;
  virtual void ShowChooseLanguageOrCY(Action action) = 0;
};

}  // namespace HxSDK
