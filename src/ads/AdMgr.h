#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/AppOpenManager.h"
#include "ads/BannerManager.h"
#include "ads/BannerManager2.h"
#include "ads/IAdMgr.h"
#include "ads/InterstitialManager.h"
#include "ads/NativeBannerManager.h"
#include "ads/RewardManager.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Sequence.h"
#include "sdk/config/SDKConfig.h"

namespace HxSDK::Ad {

// The root of the ad layer, on its own persistent object: it owns the six managers, starts the
// network with a 120 s time-out, staggers the first requests, runs the reload timers, keeps the
// remove-ads and consent answers, and runs the start-up gate that decides when the menu opens.
class AdMgr : public engine::Component {
 public:
  using Action = std::function<void()>;

  static void Describe(engine::Fields&) {}

  // The stored root, else the first in the scene, else a new persistent object "AdMgr".
  static engine::Ref<AdMgr> Instance();

  AdMgr();

  void Init(Config::SDKConfig& sdkConfig, Action onSdkInitialized, Action onAppOpenedAction);

  bool IsRemoveAds();
  void SetRemoveAds();
  bool IsEUAccpetPersonalizedAds();
  void SetIsEUAccpetPersonalizedAds(bool value);
  bool IsChooseLanguage() const;
  void SetIsChooseLanguage(bool value);
  bool IsChooseCY() const;
  void SetIsChooseCY(bool value);

  // The menu-time prompt; the action does not run here.
  void ShowChooseLanguageOrCY(Action onAppOpenedAction);
  void ShowPrivate();
  void SetNpa(bool isNpa);
  void ShowGDPRConsentDialogAndWait(std::function<void(bool)> gdprAction);
  void ShowTermsService();

  ::HxSDK::Ad::BannerManager* BannerManager() const { return bannerManager_.get(); }
  ::HxSDK::Ad::BannerManager2* BannerManager_2() const { return bannerManager2_.get(); }
  ::HxSDK::Ad::NativeBannerManager* NativeBannerManager() const {
    return nativeBannerManager_.get();
  }
  ::HxSDK::Ad::InterstitialManager* InterstitialManager() const {
    return interstitialManager_.get();
  }
  ::HxSDK::Ad::RewardManager* RewardManager() const { return rewardManager_.get(); }
  ::AppOpenManager* AppOpenManager() const { return appOpenManager_.get(); }

 protected:
  void OnApplicationPause(bool paused) override;

 private:
  static engine::Ref<AdMgr>& stored();
  std::vector<AdManagerBase*> Managers() const;
  // Every manager but the rewarded one, which stays available when ads are removed.
  std::vector<AdManagerBase*> RemovableManagers() const;

  void CreateAdManager(bool isNpa);
  void InitMobileAds();
  void OnInitialized();
  void SetAdInited();
  void LoadMobileAds();
  void LoadAds();
  void StartLoadAdTimer();
  void ShowAppOpen(Action onAppOpenedAction);
  void ShowChooseLanguageOrCY(float time, Action onAppOpenedAction);
  // Opens the language (or country) prompt beside the medium rectangle.
  void OpenPrompt(bool language, Action onAppOpenedAction);

  engine::Sequence InitializeTimeOut();
  engine::Sequence IELoadAds();
  engine::Sequence StartTimeLoadRewardAd(float time);
  // Polls the manager every 0.5 s of real time under the loading screen for `time` seconds.
  static engine::Sequence CheckLoaded(AdManagerBase* manager, float time,
                                      std::function<void(bool)> done);

  int m_IsRemoveAds = -1;
  Config::SDKConfig* m_SdkConfig = nullptr;
  bool m_IsExecuteLoadMobileAds = false;
  engine::SequenceHandle ie_InitializeTimeOut;
  Action m_OnSdkInitialized;
  bool m_IsShowChooseLanguageOrCY = true;
  bool m_IsInitMobileAds = false;
  std::unique_ptr<::HxSDK::Ad::BannerManager> bannerManager_;
  std::unique_ptr<::HxSDK::Ad::BannerManager2> bannerManager2_;
  std::unique_ptr<::HxSDK::Ad::NativeBannerManager> nativeBannerManager_;
  std::unique_ptr<::HxSDK::Ad::InterstitialManager> interstitialManager_;
  std::unique_ptr<::HxSDK::Ad::RewardManager> rewardManager_;
  std::unique_ptr<::AppOpenManager> appOpenManager_;
  std::unique_ptr<IAdMgr> m_AdMgrMgr;
  bool m_IsLoadAds = false;
  std::vector<float> m_LoadTimes = {30.0f, 60.0f};
  std::size_t m_LoadTimeIndex = 0;
  int m_EU_AccpetPersonalizedAds = -1;
  // Network callbacks that are still on their way check this before they touch the root.
  std::shared_ptr<AdMgr*> alive_;
};

}  // namespace HxSDK::Ad
