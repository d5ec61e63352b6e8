/*
 * Starts the ad layer along two paths that run side by side from Init(). One starts the network,
 * and its answer or the time-out marks the managers ready and sends the first requests. The other
 * is the start-up gate, which hands the caller's action from step to step (app-open ad, wait for a
 * banner, prompt) until one of them runs it. The managers must exist before either path begins.
 * Saved answers live in the key-value store, and callbacks that may come late hold a weak token
 * instead of the root itself.
 */
#include "ads/AdMgr.h"

#include <utility>

#include "ads/AdMgrMgr.h"
#include "ads/NumberText.h"
#include "ads/selfads/units/Interstitial.h"
#include "ads/selfads/units/Reward.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/NextFrame.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/WaitRealSeconds.h"
#include "engine/store/KeyValueStore.h"
#include "sdk/MainThreadExecuter.h"
#include "sdk/SDKImp.h"
#include "sdk/SDKMgr.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/choose/ChooseCYCanvas.h"
#include "sdk/choose/ChooseLanguageCanvas.h"
#include "sdk/loading/OpenAppLoading.h"
#include "sdk/privacy/SdkGDPRConsentDialog.h"
#include "sdk/privacy/TermsOfServiceDialog.h"

ENGINE_COMPONENT(HxSDK::Ad::AdMgr)

namespace HxSDK::Ad {
namespace {

// Names of saved values: renaming one would lose the answers players have already given.
constexpr const char* kRemoveAds = "RemoveAds";
constexpr const char* kEU_AcceptPersonalizedAds = "EU_AcceptPersonalizedAds";
constexpr const char* kChooseLanguage = "ChooseLanguage";
constexpr const char* kChooseCY = "ChooseCY";
// The component that the other mediation's consent runs in; it ships only with that mediation.
constexpr const char* kAltMediationConsent = "AltMediationConsent";
constexpr const char* kAdNetworkPrivacy = "https://ads.studio.dev/privacy";
constexpr const char* kEnginePrivacy = "https://engine.studio.dev/privacy";
// Serves both as the wait between two checks and as the amount taken off the countdown in
// CheckLoaded(), so the two stay in step.
constexpr float kPoll = 0.5f;
// Apart from the chain units' numbers, so log lines tell our own units from paid ones.
constexpr int kSelfAdId = 100;

engine::KeyValueStore& store() { return engine::KeyValueStore::Current(); }

float Now() { return engine::Time::realtimeSinceStartup(); }

std::string Bool(bool value) { return value ? "True" : "False"; }

void Trace(std::vector<std::string> parts) { Analytics::Analytics::Event(parts, {}); }

// Lets callers pass an empty action.
void Run(const AdMgr::Action& action) {
  if (action) action();
}

void HideLoading() {
  if (const engine::Ref<OpenAppLoading> loading = OpenAppLoading::Instance()) loading->HideS();
}

}  // namespace

// The slot is allocated once and never freed, so no destructor runs for it at exit. The registered
// function empties the reference in place, which keeps the address handed out here valid.
engine::Ref<AdMgr>& AdMgr::stored() {
  static engine::Ref<AdMgr>* const slot = [] {
    auto* made = new engine::Ref<AdMgr>();
    engine::StaticState::Register([made] { *made = {}; });
    return made;
  }();
  return *slot;
}

engine::Ref<AdMgr> AdMgr::Instance() {
  engine::Ref<AdMgr>& instance = stored();
  if (instance) return instance;
  instance = engine::FindObjectOfType<AdMgr>();
  if (!instance) {
    // Only an object made here is marked persistent; one found in the scene keeps the lifetime it
    // has.
    const engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("AdMgr");
    instance = object->AddComponent<AdMgr>();
    engine::DontDestroyOnLoad(object);
  }
  return instance;
}

AdMgr::AdMgr() : m_AdMgrMgr(std::make_unique<AdMgrMgr>()), alive_(std::make_shared<AdMgr*>(this)) {}

std::vector<AdManagerBase*> AdMgr::Managers() const {
  std::vector<AdManagerBase*> all = RemovableManagers();
  if (rewardManager_) all.push_back(rewardManager_.get());
  return all;
}

// Managers not made yet are left out, so SetRemoveAds() may run before Init(); CreateAdManager()
// then picks the flag up from IsRemoveAds().
std::vector<AdManagerBase*> AdMgr::RemovableManagers() const {
  std::vector<AdManagerBase*> all;
  for (AdManagerBase* manager : std::initializer_list<AdManagerBase*>{
           bannerManager_.get(), bannerManager2_.get(), nativeBannerManager_.get(),
           interstitialManager_.get(), appOpenManager_.get()})
    if (manager) all.push_back(manager);
  return all;
}

void AdMgr::Init(Config::SDKConfig& sdkConfig, Action onSdkInitialized, Action onAppOpenedAction) {
  m_OnSdkInitialized = std::move(onSdkInitialized);
  engine::Log::Info("AD: Init");
  Trace({"InitSDK", "InitADMgr"});
  // Kept as a pointer and read by later sequences, so the configuration must outlive the root.
  m_SdkConfig = &sdkConfig;
  CreateAdManager(!IsEUAccpetPersonalizedAds());
  // Once both questions are answered and the game has no second banner, nothing will show these
  // units. With the chain emptied, later requests find no unit to fetch.
  if (!sdkConfig.IsInGameHasBanner2() && IsChooseLanguage() && IsChooseCY())
    bannerManager2_->ClearAdList();
  m_IsExecuteLoadMobileAds = false;
  // With this mediation Init() does not start the network itself; it only adds the consent
  // component, and only if one is registered. The start-up gate below runs in both cases.
  if (sdkConfig.MediationEnum() == Config::MediationEnum::AltMediation) {
    if (const engine::ComponentType* consent =
            engine::ComponentRegistry::Find(kAltMediationConsent))
      consent->add(gameObject());
  } else {
    InitMobileAds();
  }
  ShowAppOpen(std::move(onAppOpenedAction));
}

void AdMgr::CreateAdManager(bool isNpa) {
  engine::Log::Info("AD: Create Ad Manager, isNpa: " + Bool(isNpa));
  const Config::SDKConfig& c = *m_SdkConfig;
  bannerManager_ = std::make_unique<::HxSDK::Ad::BannerManager>(
      c.IsBannerLoadedShow(), c.BannerSize(), c.BannerAdPosition(), true, isNpa);
  bannerManager2_ = std::make_unique<::HxSDK::Ad::BannerManager2>(
      c.IsBannerLoadedShow_2(), c.BannerSize_2(), c.BannerAdPosition_2(), true, isNpa);
  nativeBannerManager_ = std::make_unique<::HxSDK::Ad::NativeBannerManager>(
      c.IsNativeBannerLoadedShow_3(), c.BannerSize(), c.BannerAdPosition(), true, isNpa);
  interstitialManager_ = std::make_unique<::HxSDK::Ad::InterstitialManager>(
      false, c.IsLoadInterstitial_AtClose(), isNpa);
  rewardManager_ =
      std::make_unique<::HxSDK::Ad::RewardManager>(false, c.IsLoadReward_AtClose(), isNpa);
  appOpenManager_ = std::make_unique<::AppOpenManager>(false, false, isNpa);
  // Our own games stand by for the callers that ask for them when no paid ad fills.
  interstitialManager_->AddSelfAd(
      std::make_shared<SelfAds::Interstitial>(kSelfAdId, c.SelfAds_InterstitialAdID(), isNpa));
  rewardManager_->AddSelfAd(
      std::make_shared<SelfAds::Reward>(kSelfAdId, c.SelfAds_RewardedAdID(), isNpa));
  SetNpa(isNpa);
  // New managers start with the flag off, so a removal saved in an earlier run has to be copied
  // into them. The rewarded manager is not in this list.
  if (IsRemoveAds())
    for (AdManagerBase* manager : RemovableManagers()) manager->SetIsRemoveAds(true);
  engine::Log::Info("AD: IsRemoveAds:" + Bool(IsRemoveAds()));
}

void AdMgr::InitMobileAds() {
  // The terms dialog of the test scene may close before Init has made the managers.
  if (m_IsInitMobileAds || !m_SdkConfig) return;
  // Set before the network is called, so a second call, for example after the terms dialog, starts
  // neither a second initialisation nor a second set of timers.
  m_IsInitMobileAds = true;
  // The network answers on its own thread; the root hears it on the main thread.
  m_AdMgrMgr->Init([alive = std::weak_ptr<AdMgr*>(alive_)] {
    MainThreadExecuter::executeInUpdate([alive] {
      if (const auto self = alive.lock()) (*self)->OnInitialized();
    });
  });
  // The handle is kept so that LoadMobileAds() can cancel the wait when the network answers in
  // time.
  ie_InitializeTimeOut = StartSequence(InitializeTimeOut());
  // The timers start before the network is ready; until SetAdInited() runs, their requests are
  // turned away by the managers.
  StartLoadAdTimer();
}

// The managers must be marked ready before LoadMobileAds(), or the first requests would be
// refused. An answer that comes after the time-out still runs the game's callback, but sends no
// second round of requests.
void AdMgr::OnInitialized() {
  Run(m_OnSdkInitialized);
  engine::Log::Info("AD: Initialize Complete");
  Trace({"InitSDK", "InitADMgr", "Success"});
  SetAdInited();
  LoadMobileAds();
}

engine::Sequence AdMgr::InitializeTimeOut() {
  co_await engine::WaitRealSeconds(120.0f);
  // Cleared first, because LoadMobileAds() would otherwise stop the very sequence that is calling
  // it.
  ie_InitializeTimeOut = {};
  engine::Log::Info("AD: Initialize Time Out");
  Trace({"InitSDK", "InitADMgr", "TimeOut"});
  // After 120 s without an answer the managers count as ready anyway, so requests can go out.
  SetAdInited();
  LoadMobileAds();
}

void AdMgr::SetAdInited() {
  for (AdManagerBase* manager : Managers()) manager->SetIsInited(true);
}

void AdMgr::LoadMobileAds() {
  if (ie_InitializeTimeOut) {
    StopSequence(ie_InitializeTimeOut);
    ie_InitializeTimeOut = {};
  }
  if (m_IsExecuteLoadMobileAds) return;
  m_IsExecuteLoadMobileAds = true;
  // This flag is never cleared, so the first requests go out once in the root's life, whether the
  // answer or the time-out came first.
  if (m_IsLoadAds) return;
  m_IsLoadAds = true;
  LoadAds();
}

void AdMgr::LoadAds() {
  engine::Log::Info("AD: Load Ads");
  Trace({"AD", "LoadAds"});
  StartSequence(IELoadAds());
}

// Spreads the first requests out: banners after one frame, the interstitial about 3 s later and
// the rewarded ad about 6 s later, each subject to its start-up setting except the native banner,
// which is always requested.
engine::Sequence AdMgr::IELoadAds() {
  co_await engine::NextFrame();
  const Config::SDKConfig& c = *m_SdkConfig;
  if (c.IsLoadBanner_AtStartGame()) bannerManager_->RequestAd();
  nativeBannerManager_->RequestAd();
  if (c.IsLoadBanner_AtStartGame_2()) bannerManager2_->RequestAd();
  co_await engine::WaitRealSeconds(3.0f);
  if (c.IsLoadInterstitial_AtStartGame()) interstitialManager_->RequestAd();
  co_await engine::WaitRealSeconds(3.0f);
  if (c.IsLoadReward_AtStartGame()) rewardManager_->RequestAd();
}

void AdMgr::StartLoadAdTimer() {
  const Config::SDKConfig& c = *m_SdkConfig;
  // An interval under 5 s, zero included, turns the timer off. If ads are removed later, the loop
  // goes on but its RequestAd() calls return early.
  if (!IsRemoveAds() && c.Interstitial_LoadAd_Time() >= 5.0f) {
    StartSequence(interstitialManager_->StartTimeLoadAd(c.Interstitial_LoadAd_Time()));
    engine::Log::Info("AD: Start Interstitial Time Load Ad");
  }
  if (c.Reward_LoadAd_Time() >= 5.0f && Config::SDKConfig::Instance().IsLoadReward_AtStartGame()) {
    StartSequence(StartTimeLoadRewardAd(c.Reward_LoadAd_Time()));
    engine::Log::Info("AD: Start Reward Time Load Ad");
  }
}

engine::Sequence AdMgr::StartTimeLoadRewardAd(float time) {
  for (;;) {
    co_await engine::WaitRealSeconds(time);
    engine::Log::Info("AD: TimeLoadAd AdType: Reward");
    if (rewardManager_->IsNotAtAdLoadingAndLoaded()) {
      if (Now() > m_LoadTimes[m_LoadTimeIndex]) {
        engine::Log::Info("AD: TimeLoadAd Load Ad, AdType: Reward");
        m_LoadTimeIndex = (m_LoadTimeIndex + 1) % m_LoadTimes.size();
        rewardManager_->RequestAd();
      }
    } else {
      // A load still under way leaves the index alone; only a loaded ad resets it.
      if (rewardManager_->IsLoaded()) m_LoadTimeIndex = 0;
      engine::Log::Info("AD: TimeLoadAd Loaded Ad, AdType: Reward");
    }
  }
}

void AdMgr::ShowAppOpen(Action onAppOpenedAction) {
  if (IsRemoveAds()) return Run(onAppOpenedAction);
  const float curTime = Now();
  // Read before the app-open ad is shown, so the callback below works with the answers as they
  // were at this point.
  const bool answered = IsChooseLanguage() && IsChooseCY();
  if (m_SdkConfig->IsEnableOpenAd()) {
    SDKMgr::Instance()->LoadAppOpen(
        20.0f, "appopen", true,
        [alive = std::weak_ptr<AdMgr*>(alive_), answered, curTime, action = onAppOpenedAction] {
          const auto self = alive.lock();
          // If the root is gone, the action still runs so the menu is not held back. A remote
          // value of "1" skips the prompt here and leaves it to the menu-time overload, which
          // requires that value.
          if (!self || answered || SDKImp::RemoteConfigs() == "1") return Run(action);
          // The ad and the following wait share a budget of 25 s: if the ad took 18 s, 7 s remain.
          // If it took 30 s, the result is -5 and the wait gets 3 s instead.
          float t = 25.0f - (Now() - curTime);
          if (t <= 0.0f) t = 3.0f;
          engine::Log::Info("time2:" + NumberText(t));
          (*self)->ShowChooseLanguageOrCY(t, action);
        });
    return;
  }
  if (answered || SDKImp::RemoteConfigs() == "1") return Run(onAppOpenedAction);
  ShowChooseLanguageOrCY(20.0f, std::move(onAppOpenedAction));
}

void AdMgr::ShowChooseLanguageOrCY(float time, Action onAppOpenedAction) {
  // With the prompt turned off, or already opened in this run, the gate only waits for the main
  // banner and then runs the action, loaded or not.
  if (!m_SdkConfig->IsEnableChooseLanguage() || !m_IsShowChooseLanguageOrCY) {
    StartSequence(CheckLoaded(bannerManager_.get(), time,
                              [action = std::move(onAppOpenedAction)](bool) { Run(action); }));
    return;
  }
  // Language comes first; the country is asked only when the language is answered, the country
  // prompt is enabled and its answer is still open. With nothing left to ask, the action runs at
  // once.
  bool language = true;
  if (IsChooseLanguage()) {
    if (!m_SdkConfig->IsEnableChooseCY() || IsChooseCY()) return Run(onAppOpenedAction);
    language = false;
  }
  StartSequence(CheckLoaded(bannerManager2_.get(), time,
                            [this, language, action = std::move(onAppOpenedAction)](bool loaded) {
                              // Without a loaded rectangle no prompt opens, and the question stays
                              // open for a later start.
                              if (!loaded) return Run(action);
                              OpenPrompt(language, action);
                            }));
}

void AdMgr::OpenPrompt(bool language, Action onAppOpenedAction) {
  // Cleared for good, so one root opens at most one prompt; a player who answers the language is
  // asked for the country in a later run.
  m_IsShowChooseLanguageOrCY = false;
  auto answer = [alive = std::weak_ptr<AdMgr*>(alive_), language,
                 action = std::move(onAppOpenedAction)](std::optional<std::string> chosen) {
    if (const auto self = alive.lock()) {
      // Closing the prompt without a choice saves nothing, so the question can come up again.
      if (chosen) {
        if (language) {
          (*self)->SetIsChooseLanguage(true);
        } else {
          (*self)->SetIsChooseCY(true);
        }
      }
      (*self)->bannerManager2_->HideAd();
    }
    // Outside the lock on purpose: the action runs even if the root has gone.
    Run(action);
  };
  if (language) {
    ChooseLanguageCanvas::Show(std::move(answer));
  } else {
    ChooseCYCanvas::Show(std::move(answer));
  }
  bannerManager2_->ShowBanner("");
}

// The action is passed on only when a prompt opens; each early return drops it.
void AdMgr::ShowChooseLanguageOrCY(Action onAppOpenedAction) {
  if (!bannerManager2_ || IsRemoveAds() || SDKImp::RemoteConfigs() != "1") return;
  bool language;
  if (!IsChooseLanguage() && m_IsShowChooseLanguageOrCY) {
    language = true;
  } else {
    if (IsChooseCY() || !m_IsShowChooseLanguageOrCY) return;
    language = false;
  }
  // This call gives up after asking for the rectangle; a later call can open the prompt once it
  // has loaded.
  if (!bannerManager2_->IsLoaded()) {
    bannerManager2_->RequestAd();
    return;
  }
  bannerManager_->HideAd();
  OpenPrompt(language, std::move(onAppOpenedAction));
}

// With 20 s the checks fall at 0.5, 1.0 and so on up to 20.0, which makes 40. The load is tested
// before the countdown, so an ad that is ready at the last check still counts. The manager must
// stay alive until the sequence ends.
engine::Sequence AdMgr::CheckLoaded(AdManagerBase* manager, float time,
                                    std::function<void(bool)> done) {
  OpenAppLoading::Show(time);
  float countdown = time;
  co_await engine::WaitRealSeconds(kPoll);
  for (;;) {
    countdown -= kPoll;
    if (manager->IsLoaded()) {
      // The loading screen goes first, because the callback may open a prompt or the menu.
      HideLoading();
      co_return done(true);
    }
    if (countdown <= 0.0f) {
      HideLoading();
      co_return done(false);
    }
    co_await engine::WaitRealSeconds(kPoll);
  }
}

bool AdMgr::IsRemoveAds() {
  // -1 means not read yet; the store is asked once and the cached value serves from then on.
  if (m_IsRemoveAds == -1) m_IsRemoveAds = store().GetInt(kRemoveAds, 0);
  return m_IsRemoveAds == 1;
}

void AdMgr::SetRemoveAds() {
  m_IsRemoveAds = 1;
  store().SetInt(kRemoveAds, 1);
  store().Save();
  Trace({"AD", "IsRemoveAds"});
  engine::Log::Info("AD: IsRemoveAds:True");
  // The flags are set before the banners are hidden, so a load that ends afterwards cannot bring
  // one back. Interstitial and app-open ads already on screen are not closed here.
  for (AdManagerBase* manager : RemovableManagers()) manager->SetIsRemoveAds(true);
  for (BannerManagerBase* banner : std::initializer_list<BannerManagerBase*>{
           bannerManager_.get(), bannerManager2_.get(), nativeBannerManager_.get()})
    if (banner) banner->HideAd();
}

bool AdMgr::IsEUAccpetPersonalizedAds() {
  // Without a saved answer the default is 1, so ads are personalised until the player declines.
  if (m_EU_AccpetPersonalizedAds == -1)
    m_EU_AccpetPersonalizedAds = store().GetInt(kEU_AcceptPersonalizedAds, 1);
  return m_EU_AccpetPersonalizedAds == 1;
}

void AdMgr::SetIsEUAccpetPersonalizedAds(bool value) {
  m_EU_AccpetPersonalizedAds = value ? 1 : 0;
  store().SetInt(kEU_AcceptPersonalizedAds, m_EU_AccpetPersonalizedAds);
}

// The presence of the key counts as an answer, whatever value it holds.
bool AdMgr::IsChooseLanguage() const { return store().HasKey(kChooseLanguage); }

void AdMgr::SetIsChooseLanguage(bool value) { store().SetInt(kChooseLanguage, value ? 1 : 0); }

bool AdMgr::IsChooseCY() const { return store().HasKey(kChooseCY); }

void AdMgr::SetIsChooseCY(bool value) { store().SetInt(kChooseCY, value ? 1 : 0); }

void AdMgr::ShowPrivate() { m_AdMgrMgr->ShowPrivacy(); }

void AdMgr::SetNpa(bool isNpa) { m_AdMgrMgr->SetNpa(isNpa); }

// The answer is only passed on, not saved here, and the callback may be empty.
void AdMgr::ShowGDPRConsentDialogAndWait(std::function<void(bool)> gdprAction) {
  SdkGDPRConsentDialog::Show(
      {kAdNetworkPrivacy, kEnginePrivacy, Config::SDKConfig::Instance().Url_Privacy()},
      [gdprAction = std::move(gdprAction)](bool accepted) {
        if (gdprAction) gdprAction(accepted);
        engine::Log::Error("GDPR Consent: " + Bool(accepted));
      });
}

void AdMgr::ShowTermsService() {
  const Config::SDKConfig& config = Config::SDKConfig::Instance();
  TermsOfServiceDialog::Show(config.ServiceLink(), config.Url_Privacy(),
                             [alive = std::weak_ptr<AdMgr*>(alive_)] {
                               // The network start is queued for the main thread, and the token is
                               // checked when the queued call runs, not when the dialog closes.
                               MainThreadExecuter::executeInUpdate([alive] {
                                 if (const auto self = alive.lock()) (*self)->InitMobileAds();
                               });
                             });
}

void AdMgr::OnApplicationPause(bool paused) { m_AdMgrMgr->Pause(paused); }

}  // namespace HxSDK::Ad
