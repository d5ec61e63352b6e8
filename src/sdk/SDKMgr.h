#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Sequence.h"
#include "sdk/IAdLayer.h"
#include "sdk/IAppOpenLoading.h"
#include "sdk/ISDK.h"
#include "sdk/cloud/CloudMgr.h"
#include "sdk/config/SDKConfig.h"

namespace HxSDK {

// The one door from the game to the services: start-up, banners, interstitials, rewarded and
// resume ads, analytics and level reports, consent and the first-run prompts. Without an ad
// layer, ads show nothing: an interstitial's next step runs at once, a reward pays nothing.
class SDKMgr : public engine::Component {
 public:
  using Action = std::function<void()>;
  // Finds the ad layer (or the loading screen) when it exists; null while it does not.
  using AdLayerLookup = std::function<IAdLayer*()>;
  using AppOpenLoadingLookup = std::function<IAppOpenLoading*()>;

  static void Describe(engine::Fields&) {}

  // The stored instance, else the first in the scene, else a new persistent object "SDKMgr".
  static engine::Ref<SDKMgr> Instance();

  // Hooks for the layers above; they outlive the test-only reset, as a layer registers once.
  static void RegisterAdLayer(AdLayerLookup lookup);
  static void RegisterAppOpenLoading(AppOpenLoadingLookup lookup);

  // Once per run; onAppOpenedAction runs when the ad layer's start-up gate is through, or in
  // this call when there is no ad layer.
  void InitSDK(std::shared_ptr<ISDK> sdk, Config::SDKConfig& config, Action onAppOpenedAction);

  bool IsInitSDKFirst() const;
  void SetIsInitSDKFirst(bool value);
  bool IsFirstPlay();
  void SetIsFirstPlay(bool value);
  int LevelStartIndex();
  void SetLevelStartIndex(int value);

  bool IsBannerLoaded();
  bool IsNativeBannerLoaded();
  bool IsBannerShowing();
  bool IsRewardLoaded();
  // The player's switch that turns ads off; false while there is no ad layer.
  static bool IsRemoveAds();
  bool HasLiuHai() const;
  bool HasSafeAreaBottom() const { return false; }

  void ShowBanner(std::string_view adPos);
  void HideBanner();
  void ShowBanner_2(std::string_view adPos);
  void HideBanner_2();
  void ShowNativeBanner(std::string_view adPos);
  void HideNativeBanner();
  // showNextAction runs once when the ad flow ends, or at once when no ad can show.
  void ShowInterstitial(std::string_view adPos, Action showNextAction, bool isNoFillShowSelfAd,
                        float showInterstitialCDTime);
  // rewardAction runs only when a rewarded ad pays out.
  void ShowReward(Action rewardAction, std::string_view adPos, bool isNoFillShowSelfAd,
                  std::string_view timeOutTips);
  void ShowAppOpen(std::string_view adPos);
  void ShowAppOpen2(std::string_view adPos);
  void LoadAppOpen(float time, std::string_view adPos, bool bShowLoading, Action finishAction);

  void Event(std::string_view name);
  void Event2(std::string_view name);
  void LevelStarted(int level);
  void LevelCompleted(int level, float time, std::string_view wp);
  void LevelFailed(int level, float time, std::string_view wp);
  static std::string GetLevelName(long level);
  static std::string GetLevelFirstName(long level);

  void ShowGDPRConsentDialogAndWait();
  static void ShowGDPRConsentDialogAndWait1();
  static void GDPRAccpet(bool result);
  static void ShowPrivacy();
  // The store and share requests; Rate and ShareOther name the game's own package.
  static void Rate();
  static void Download(std::string_view package);
  static void ShareOther();
  static void MoreGame();
  void ShowChooseLanguageOrCY(Action action);
  void LoadWebView();

  ::HxSDK::CloudMgr* CloudMgr = nullptr;
  Config::SDKConfig* SDKConfig = nullptr;
  std::shared_ptr<ISDK> m_SDK;

 protected:
  void OnApplicationPause(bool paused) override;

 private:
  static engine::Ref<SDKMgr>& stored();
  static IAdLayer* AdLayer();
  static IAppOpenLoading* Loading();

  void InitAppConfig();
  void OnRemoteConfigFetched(int status);
  void LevelEnded(int level, float time, std::string_view wp, bool completed);
  // The resume path shows nothing within the first 20 s or too soon after the last one.
  bool ResumeAdAllowed(bool hasManager, bool adsRemoved) const;

  engine::Sequence DayReturnCountDelay();
  engine::Sequence ShowAppOpenDelay();
  static engine::Sequence DelayShow(engine::Ref<SDKMgr> self, std::string adPos);
  static engine::Sequence CheckAppOpenLoaded(engine::Ref<SDKMgr> self, float time,
                                             std::string adPos, bool bShowLoading,
                                             Action finishAction);
  static engine::Sequence CheckWebViewLoaded(engine::Ref<SDKMgr> self);

  bool m_IsInitedSDK = false;
  int m_IsFirstPlay = -1;
  int m_LevelStartIndex = -1;
  bool m_IsBannerLoaded = false;
  bool m_IsNativeBannerLoaded = false;
  float m_PreShowAppOpenAdInterTime = 0.0f;
  bool isInited = false;
  bool m_IsWebViewLoaded = false;
  int preStartLevel = -1;
};

}  // namespace HxSDK
