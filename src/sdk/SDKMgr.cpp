/*
 * Gives the game one persistent object through which it starts the SDK, shows ads, reports level
 * results and opens store pages. InitSDK comes first: it creates the executer, applies the app
 * config, then starts the ad layer and the remote fetch. Ads are reached through a registered
 * lookup; without a layer a call does nothing or goes straight to its follow-up action. A resume
 * from pause leads to a delayed check and then to a sequence on MainThreadExecuter that polls
 * until an ad is loaded or the time runs out. Level reports share a saved start index that
 * separates first results from repeats.
 */
#include "sdk/SDKMgr.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/platform/WebRequest.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/WaitRealSeconds.h"
#include "engine/scene/WaitSeconds.h"
#include "engine/store/KeyValueStore.h"
#include "sdk/AppOpenSwitch.h"
#include "sdk/MainThreadExecuter.h"
#include "sdk/SdkTools.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/analytics/GameEvent2.h"
#include "sdk/analytics/SocialSdkScript.h"
#include "sdk/analytics/StatsSdkScript.h"
#include "sdk/config/AppConfig.h"
#include "services/ServiceLog.h"
#include "services/StatsSdk.h"

ENGINE_COMPONENT(HxSDK::SDKMgr)

namespace HxSDK {
namespace {

using BannerKind = IAdLayer::BannerKind;

constexpr const char* kInitSDKFirst = "InitSDKFirst";
constexpr const char* kFirstPlay = "FirstPlay";
constexpr const char* kLevelStartIndex = "LevelStartIndex";
// Seconds between two polls, and also the pause before a resume ad is considered. The wait loops
// subtract it once per poll, so they count polls and not measured time.
constexpr float kPoll = 0.5f;

// Holds lookups and not pointers, so the current object is asked for at each use. Unlike the
// stored instance, these are not registered with StaticState, so a state reset leaves them in
// place.
struct Hooks {
  SDKMgr::AdLayerLookup adLayer;
  SDKMgr::AppOpenLoadingLookup loading;
};

Hooks& hooks() {
  static Hooks made;
  return made;
}

engine::KeyValueStore& store() { return engine::KeyValueStore::Current(); }

void Trace(std::vector<std::string> parts) { Analytics::Analytics::Event(parts, {}); }

// Pads to at least three digits and never cuts: 7 gives "007" and 1234 gives "1234".
std::string LevelDigits(long level) {
  char text[32];
  std::snprintf(text, sizeof text, "%03ld", level);
  return text;
}

void Progression(services::ProgressionStatus status, const std::string& levelName) {
  services::StatsSdk::Instance().NewProgressionEvent(status, levelName, "Regular", "");
}

void Design(const std::string& name, const nlohmann::ordered_json& fields) {
  services::StatsSdk::Instance().NewDesignEvent(name, fields);
}

}  // namespace

engine::Ref<SDKMgr> SDKMgr::Instance() {
  engine::Ref<SDKMgr>& instance = stored();
  if (instance) return instance;
  // A manager already placed in a scene is adopted before a new one is made. Only the one made
  // here is marked to survive scene loads.
  instance = engine::FindObjectOfType<SDKMgr>();
  if (!instance) {
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("SDKMgr");
    instance = object->AddComponent<SDKMgr>();
    engine::DontDestroyOnLoad(object);
  }
  return instance;
}

void SDKMgr::RegisterAdLayer(AdLayerLookup lookup) { hooks().adLayer = std::move(lookup); }

void SDKMgr::RegisterAppOpenLoading(AppOpenLoadingLookup lookup) {
  hooks().loading = std::move(lookup);
}

void SDKMgr::InitSDK(std::shared_ptr<ISDK> sdk, Config::SDKConfig& config,
                     Action onAppOpenedAction) {
  // Only the first call counts. A later call returns here, so its sdk and config are ignored and
  // its onAppOpenedAction does not run.
  if (m_IsInitedSDK) return;
  engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
  engine::Log::Info("InitSDK");
  m_IsInitedSDK = true;
  Trace({"SDK", "InitSDK"});
  // The services' answers reach the game through the executer, so it must exist from here on.
  MainThreadExecuter::Instance();
  services::ServiceLog::UseFolderIfUnset(
      std::filesystem::path(engine::Application::persistentDataPath()) / "ServiceLogs");
  if (IsInitSDKFirst()) {
    SetIsInitSDKFirst(false);
    Analytics::Analytics::Event2("init_sdk_first");
  }
  // Runs before the ad layer starts, so the test-ad flag and the log switch from the file are
  // already applied by then.
  InitAppConfig();
  SDKConfig = &config;
  // Must be set before the fetch below begins, because OnRemoteConfigFetched drops the result
  // while m_SDK is null.
  m_SDK = std::move(sdk);
  IAdLayer* ads = AdLayer();
  if (ads) ads->StartSelfAds();
  CloudMgr = &::HxSDK::CloudMgr::Instance();
  CloudMgr->Init([self = engine::Ref<SDKMgr>(this)](int status) {
    // The service may answer on any thread; the game hears it on the main thread.
    MainThreadExecuter::executeInUpdate([self, status] {
      // The manager may be gone by the time the executer runs this; the answer is then dropped.
      if (self) self->OnRemoteConfigFetched(status);
    });
  });
  if (ads) {
    ads->Init(
        config, [] {}, std::move(onAppOpenedAction));
  } else if (onAppOpenedAction) {
    // With no ad layer there is no gate to wait for, so the action runs here; otherwise the game's
    // start would never go on.
    onAppOpenedAction();
  }
  gameObject().AddComponent<StatsSdkScript>();
  for (const char* path : {"SDK/StatsSdk", "SDK/AttributionSdk"}) {
    const auto original = engine::ResourceFolder::Load<engine::ObjectTemplate>(path);
    if (!original) {
      engine::Log::Error(std::string("HxSDK: no template ") + path);
      // A missing template is logged and passed over, so the other one is still created.
      continue;
    }
    engine::DontDestroyOnLoad(engine::Instantiate(original));
  }
  gameObject().AddComponent<SocialSdkScript>();
  StartSequence("DayReturnCountDelay", DayReturnCountDelay());
}

// The presence of the key decides, not its value: the 0 that InitSDK writes on the first run is
// enough to make later runs answer false.
bool SDKMgr::IsInitSDKFirst() const { return !store().HasKey(kInitSDKFirst); }

void SDKMgr::SetIsInitSDKFirst(bool value) { store().SetInt(kInitSDKFirst, value ? 1 : 0); }

bool SDKMgr::IsFirstPlay() {
  // -1 means not determined in this run. On a first run the key is missing, so it is written and
  // the answer stays true until the run ends; the next run finds the key and answers false.
  if (m_IsFirstPlay != -1) return m_IsFirstPlay == 1;
  if (!store().HasKey(kFirstPlay)) {
    m_IsFirstPlay = 1;
    store().SetInt(kFirstPlay, 1);
    store().Save();
  } else {
    m_IsFirstPlay = 0;
  }
  return m_IsFirstPlay == 1;
}

void SDKMgr::SetIsFirstPlay(bool) { store().SetInt(kFirstPlay, 1); }

int SDKMgr::LevelStartIndex() {
  // -1 marks an index not read yet. An install without a saved index starts at 0.
  if (m_LevelStartIndex == -1) m_LevelStartIndex = store().GetInt(kLevelStartIndex, 0);
  return m_LevelStartIndex;
}

void SDKMgr::SetLevelStartIndex(int value) {
  m_LevelStartIndex = value;
  store().SetInt(kLevelStartIndex, value);
}

bool SDKMgr::IsBannerLoaded() {
  IAdLayer* ads = AdLayer();
  // The result latches: once a banner unit has loaded, this stays true and the ad layer is not
  // asked again.
  if (!ads || !ads->HasBannerManager(BannerKind::Main) || m_IsBannerLoaded) return m_IsBannerLoaded;
  m_IsBannerLoaded = ads->AnyBannerUnitLoaded(BannerKind::Main);
  return m_IsBannerLoaded;
}

bool SDKMgr::IsNativeBannerLoaded() {
  IAdLayer* ads = AdLayer();
  if (!ads || !ads->HasBannerManager(BannerKind::Native) || m_IsNativeBannerLoaded)
    return m_IsNativeBannerLoaded;
  m_IsNativeBannerLoaded = ads->AnyBannerUnitLoaded(BannerKind::Native);
  return m_IsNativeBannerLoaded;
}

bool SDKMgr::IsBannerShowing() {
  IAdLayer* ads = AdLayer();
  // Tested before the latch, so removing ads turns the answer false even if a banner was loaded
  // earlier.
  if (ads && ads->IsRemoveAds()) return false;
  return IsBannerLoaded();
}

bool SDKMgr::IsRewardLoaded() {
  IAdLayer* ads = AdLayer();
  return ads && ads->HasRewardManager() && ads->RewardLoaded();
}

bool SDKMgr::IsRemoveAds() {
  IAdLayer* ads = AdLayer();
  return ads && ads->IsRemoveAds();
}

bool SDKMgr::HasLiuHai() const {
  const engine::Rect safe = engine::Screen::safeArea();
  // The strip above the safe area. On a screen 2400 high, a safe area with y 60 and height 2240
  // leaves 2400 - 2300 = 100, so the answer is true; one reaching the top edge leaves 0 and gives
  // false.
  const float offset = static_cast<float>(engine::Screen::height()) - (safe.y + safe.height);
  engine::Log::Error("OffsetFromTop:" + engine::TextFormat::FormatFloat(offset));
  return offset > 0.0f;
}

void SDKMgr::ShowBanner(std::string_view adPos) {
  if (IAdLayer* ads = AdLayer(); ads && ads->HasBannerManager(BannerKind::Main))
    ads->ShowBanner(BannerKind::Main, adPos);
}

void SDKMgr::HideBanner() {
  if (IAdLayer* ads = AdLayer(); ads && ads->HasBannerManager(BannerKind::Main))
    ads->HideBanner(BannerKind::Main);
}

void SDKMgr::ShowBanner_2(std::string_view adPos) {
  if (IAdLayer* ads = AdLayer(); ads && ads->HasBannerManager(BannerKind::Second))
    ads->ShowBanner(BannerKind::Second, adPos);
}

void SDKMgr::HideBanner_2() {
  if (IAdLayer* ads = AdLayer(); ads && ads->HasBannerManager(BannerKind::Second))
    ads->HideBanner(BannerKind::Second);
}

void SDKMgr::ShowNativeBanner(std::string_view adPos) {
  if (IAdLayer* ads = AdLayer(); ads && ads->HasBannerManager(BannerKind::Native))
    ads->ShowBanner(BannerKind::Native, adPos);
}

void SDKMgr::HideNativeBanner() {
  if (IAdLayer* ads = AdLayer(); ads && ads->HasBannerManager(BannerKind::Native))
    ads->HideBanner(BannerKind::Native);
}

void SDKMgr::ShowInterstitial(std::string_view adPos, Action showNextAction,
                              bool isNoFillShowSelfAd, float showInterstitialCDTime) {
  IAdLayer* ads = AdLayer();
  if (ads && ads->HasInterstitialManager()) {
    ads->ShowInterstitial(adPos, std::move(showNextAction), isNoFillShowSelfAd,
                          showInterstitialCDTime);
  } else if (showNextAction) {
    showNextAction();
  }
}

void SDKMgr::ShowReward(Action rewardAction, std::string_view adPos, bool isNoFillShowSelfAd,
                        std::string_view timeOutTips) {
  // Without a reward manager nothing happens at all: rewardAction does not run, since no ad was
  // watched. Callers can ask IsRewardLoaded beforehand.
  if (IAdLayer* ads = AdLayer(); ads && ads->HasRewardManager())
    ads->ShowReward(std::move(rewardAction), adPos, isNoFillShowSelfAd, timeOutTips);
}

// Shared gate of both resume ad kinds. No ad shows in the first 20 s after start, nor before the
// configured interval has passed since the last recorded one. With an interval of 30 and an ad
// recorded at 100 s, 125 s is refused and 130 s is allowed.
bool SDKMgr::ResumeAdAllowed(bool hasManager, bool adsRemoved) const {
  if (!hasManager || adsRemoved) return false;
  const Config::SDKConfig& config = Config::SDKConfig::Instance();
  const float now = engine::Time::realtimeSinceStartup();
  if (!config.IsShowAppOpenAd() || now <= 20.0f) return false;
  return now - m_PreShowAppOpenAdInterTime >= config.ShowAppOpenAdInterTime();
}

void SDKMgr::ShowAppOpen(std::string_view adPos) {
  IAdLayer* ads = AdLayer();
  if (!ads || !ResumeAdAllowed(ads->HasInterstitialManager(), ads->InterstitialAdsRemoved()))
    return;
  // The sequence runs on the executer and takes its own copy of adPos, because the view's text may
  // be gone by the time the sequence resumes.
  MainThreadExecuter::Instance()->StartSequence(
      DelayShow(engine::Ref<SDKMgr>(this), std::string(adPos)));
}

void SDKMgr::ShowAppOpen2(std::string_view adPos) {
  IAdLayer* ads = AdLayer();
  if (!ads || !ResumeAdAllowed(ads->HasAppOpenManager(), ads->AppOpenAdsRemoved())) return;
  ads->RequestAppOpen();
  ShowBanner_2("");
  // The second banner is up during the wait. The finish action takes it down, either on timeout or
  // when the ad layer calls the done step.
  LoadAppOpen(5.0f, adPos, true, [self = engine::Ref<SDKMgr>(this)] {
    if (self) self->HideBanner_2();
  });
}

void SDKMgr::LoadAppOpen(float time, std::string_view adPos, bool bShowLoading,
                         Action finishAction) {
  MainThreadExecuter::Instance()->StartSequence(CheckAppOpenLoaded(
      engine::Ref<SDKMgr>(this), time, std::string(adPos), bShowLoading, std::move(finishAction)));
}

void SDKMgr::Event(std::string_view name) { Analytics::Analytics::Event(name); }

void SDKMgr::Event2(std::string_view name) { Analytics::Analytics::Event2(name); }

void SDKMgr::LevelStarted(int level) {
  // The "levelf_" events mark a first start. With a start index of 4 and a lower preStartLevel,
  // starting level 4 reports levelf_004 and level_004; starting it again straight away reports
  // only level_004, since 4 > 4 fails.
  if (level >= LevelStartIndex() && level > preStartLevel) {
    Progression(services::ProgressionStatus::Start, GetLevelFirstName(level));
    Analytics::Analytics::LevelStart_f(level);
    engine::Log::Info("LevelStarted_f" + std::to_string(level));
  }
  Progression(services::ProgressionStatus::Start, GetLevelName(level));
  Analytics::Analytics::LevelStart(level);
  engine::Log::Info("LevelStarted" + std::to_string(level));
  preStartLevel = level;
}

void SDKMgr::LevelCompleted(int level, float time, std::string_view wp) {
  LevelEnded(level, time, wp, true);
}

void SDKMgr::LevelFailed(int level, float time, std::string_view wp) {
  LevelEnded(level, time, wp, false);
}

// Common path for both outcomes. Levels at or above the start index send the "_f" set first; the
// plain set follows for every level.
void SDKMgr::LevelEnded(int level, float time, std::string_view wp, bool completed) {
  const std::string levelName = GetLevelName(level);
  const nlohmann::ordered_json weapon = {{"level_name", levelName}, {"weapon", std::string(wp)}};
  const nlohmann::ordered_json duration = {{"level_name", levelName}, {"duration", time}};
  const services::ProgressionStatus status =
      completed ? services::ProgressionStatus::Complete : services::ProgressionStatus::Fail;
  const std::string prefix = completed ? "completed" : "failed";
  const std::string logName = completed ? "LevelCompleted" : "LevelFailed";
  if (level >= LevelStartIndex()) {
    Progression(status, GetLevelFirstName(level));
    if (completed) {
      Analytics::Analytics::LevelComplete_f(level, time, wp);
      engine::Log::Info(logName + "_f" + std::to_string(level));
      Design(prefix + "_f_used_wp", weapon);
      Design(prefix + "_level_f_duration", duration);
    } else {
      Analytics::Analytics::LevelFailed_f(level, time, wp);
      Design(prefix + "_f_used_wp", weapon);
      Design(prefix + "_level_f_duration", duration);
      engine::Log::Info(logName + "_f" + std::to_string(level));
    }
  }
  Progression(status, levelName);
  if (completed) {
    Analytics::Analytics::LevelComplete(level, time, wp);
  } else {
    Analytics::Analytics::LevelFailed(level, time, wp);
  }
  engine::Log::Info(logName + std::to_string(level));
  Design(prefix + "_used_wp", weapon);
  Design(prefix + "_level_duration", duration);
  // Comes last, because the test above must still see the old index. With index 4, failing level 4
  // sends the "_f" events and moves the index to 5, so completing level 4 later sends only the
  // plain ones. A failure moves the index just as a completion does.
  if (level >= LevelStartIndex()) SetLevelStartIndex(level + 1);
}

std::string SDKMgr::GetLevelName(long level) { return "level_" + LevelDigits(level); }

std::string SDKMgr::GetLevelFirstName(long level) { return "levelf_" + LevelDigits(level); }

void SDKMgr::ShowGDPRConsentDialogAndWait() {
  if (IAdLayer* ads = AdLayer())
    ads->ShowGDPRConsentDialogAndWait([](bool result) { GDPRAccpet(result); });
}

void SDKMgr::ShowGDPRConsentDialogAndWait1() { Instance()->ShowGDPRConsentDialogAndWait(); }

void SDKMgr::GDPRAccpet(bool result) {
  engine::Log::Info(std::string("GDPRAccpet Result: ") + (result ? "True" : "False"));
  if (IAdLayer* ads = AdLayer()) {
    ads->SetIsEUAccpetPersonalizedAds(result);
    // The two flags are opposites: accepting personalised ads gives true above and false here.
    ads->SetNpa(!result);
  }
}

void SDKMgr::ShowPrivacy() {
  if (IAdLayer* ads = AdLayer()) ads->ShowPrivate();
}

void SDKMgr::Rate() { SdkTools::Rate(engine::Application::identifier()); }

void SDKMgr::Download(std::string_view package) { SdkTools::Download(package); }

void SDKMgr::ShareOther() { SdkTools::ShareOther(engine::Application::identifier()); }

void SDKMgr::MoreGame() { SdkTools::MoreGame(); }

void SDKMgr::ShowChooseLanguageOrCY(Action action) {
  if (IAdLayer* ads = AdLayer()) {
    ads->ShowChooseLanguageOrCY(std::move(action));
  } else if (action) {
    action();
  }
}

void SDKMgr::LoadWebView() {
  // Cleared before the check starts, or a page loaded earlier would end the new wait at its first
  // poll.
  m_IsWebViewLoaded = false;
  if (IAppOpenLoading* loading = Loading()) loading->Show(5.0f);
  MainThreadExecuter::Instance()->StartSequence(CheckWebViewLoaded(engine::Ref<SDKMgr>(this)));
}

void SDKMgr::OnApplicationPause(bool paused) {
  // Only the return from a pause matters; going into one does nothing here.
  if (!paused) StartSequence(ShowAppOpenDelay());
}

engine::Ref<SDKMgr>& SDKMgr::stored() {
  static engine::Ref<SDKMgr> instance;
  // The static initialiser registers the reset callback exactly once, on the first call; the comma
  // expression only supplies a value to store.
  static const bool registered =
      (engine::StaticState::Register([] { instance = engine::Ref<SDKMgr>(); }), true);
  (void)registered;
  return instance;
}

// Null until a lookup is registered, or when the lookup itself returns null. The sequences call
// this again after each wait, because the layer may have changed meanwhile.
IAdLayer* SDKMgr::AdLayer() { return hooks().adLayer ? hooks().adLayer() : nullptr; }

IAppOpenLoading* SDKMgr::Loading() { return hooks().loading ? hooks().loading() : nullptr; }

void SDKMgr::InitAppConfig() {
  Trace({"AppConfig", "InitAppConfig"});
  auto request = engine::WebRequest::Get(SdkTools::GetDataFilePath("appConfig.json"));
  request->SendWebRequest();
  // Blocks until the request has ended, so the settings are in force when this method returns,
  // which InitSDK relies on.
  request->Wait();
  // Starts as the request's own error and is then passed to Parse, so the one warning below serves
  // both a failed request and a file that cannot be parsed.
  std::string error = request->error();
  std::optional<Config::AppConfig> config;
  if (request->result() == engine::WebRequest::Result::Success)
    config = Config::AppConfig::Parse(request->text(), error);
  if (!config) {
    engine::Log::Warning("HxSDK: AppConfig is null: " + error);
    Trace({"AppConfig", "InitAppConfig", "Failed", "ConfigFileIsNull"});
    // On failure the test-ad flag and the log switch keep the values they had.
    return;
  }
  Config::SDKConfig& settings = Config::SDKConfig::Instance();
  settings.SetIsTest(config->IsTestAd);
  engine::Log::Info(settings.IsTest() ? "HxSDK: 正在使用测试广告" : "HxSDK: 正在使用正式广告");
  // Applied after the ad-mode line, so that line is still written under the previous log setting
  // even if the file turns logging off.
  engine::Log::SetEnabled(config->LogEnable);
  Trace({"AppConfig", "InitAppConfig", "Success"});
}

void SDKMgr::OnRemoteConfigFetched(int status) {
  // Status 0 is the one value taken as success. With any other status the game is not told, and
  // nothing retries here.
  if (status != 0 || !m_SDK || !CloudMgr) return;
  m_SDK->FetchRemoteConfigSuccess(CloudMgr->CloudRemoteConfig);
  engine::Log::Info("HxSDK: FetchRemoteConfig Success");
}

engine::Sequence SDKMgr::DayReturnCountDelay() {
  co_await engine::WaitSeconds(5.0f);
  GameEvent2::Day1Retrun();
  GameEvent2::Day2Retrun();
}

engine::Sequence SDKMgr::ShowAppOpenDelay() {
  // Counts real time, so a paused game clock does not hold it up. The switch is read only after
  // this wait, so a suppression set within the half second after the resume still takes effect.
  co_await engine::WaitRealSeconds(kPoll);
  if (!AppOpenSwitch::EnableShow()) {
    // The suppression is used up here: this resume shows no ad and the next one may again.
    AppOpenSwitch::SetEnableShow(true);
    co_return;
  }
  switch (Config::SDKConfig::Instance().PauseResumeAd()) {
    case Ad::ADType::Itt:
      ShowAppOpen("Pause");
      break;
    case Ad::ADType::OpenAd:
      ShowAppOpen2("Pause");
      break;
    default:
      break;
  }
}

engine::Sequence SDKMgr::DelayShow(engine::Ref<SDKMgr> self, std::string adPos) {
  // Runs when the ad reports that it shows, so the interval to the next resume ad is measured from
  // the display and not from the request.
  const auto shown = [self] {
    if (self) self->m_PreShowAppOpenAdInterTime = engine::Time::realtimeSinceStartup();
    if (IAppOpenLoading* loading = Loading()) loading->Hide();
  };
  if (IAppOpenLoading* loading = Loading()) loading->Show(5.0f);
  // The first wait is not subtracted, so the first check comes after about 1 s and the tenth,
  // which brings 5.0 down to 0, after about 5.5 s.
  float countdown = 5.0f;
  if (IAdLayer* ads = AdLayer()) ads->RequestInterstitial();
  co_await engine::WaitRealSeconds(kPoll);
  for (;;) {
    co_await engine::WaitRealSeconds(kPoll);
    countdown -= kPoll;
    IAdLayer* ads = AdLayer();
    if (!ads) co_return;
    if (ads->InterstitialLoaded()) {
      ads->ShowInterstitialAd(adPos, shown);
      co_return;
    }
    if (countdown <= 0.0f) {
      // On timeout the ad layer is asked to show anyway. The screen is hidden here as well, since
      // the shown callback may not run when no ad is ready.
      ads->ShowInterstitialAd(adPos, shown);
      if (IAppOpenLoading* loading = Loading()) loading->Hide();
      co_return;
    }
  }
}

engine::Sequence SDKMgr::CheckAppOpenLoaded(engine::Ref<SDKMgr> self, float time, std::string adPos,
                                            bool bShowLoading, Action finishAction) {
  // The done step is copied when it is handed to the ad layer as a std::function. Sharing the
  // action lets all copies see whether it has already run.
  auto finish = std::make_shared<Action>(std::move(finishAction));
  // The done step hides the screen and runs the finish action at most once.
  const auto done = [bShowLoading, finish] {
    if (bShowLoading)
      if (IAppOpenLoading* loading = Loading()) loading->Hide();
    if (*finish) {
      // Taken out and cleared before the call, so a done step triggered from inside the action
      // finds it empty and does not run it again.
      Action run = std::move(*finish);
      *finish = nullptr;
      run();
    }
  };
  // Sends one request per manager object through this path, and only once the app-open manager is
  // initialised. The flag lives on the manager, so later waits do not repeat it; ShowAppOpen2
  // makes its own request before it waits.
  const auto requestOnce = [self] {
    IAdLayer* ads = AdLayer();
    if (self && ads && ads->HasAppOpenManager() && ads->AppOpenIsInited() && !self->isInited) {
      self->isInited = true;
      ads->RequestAppOpen();
    }
  };
  if (bShowLoading)
    if (IAppOpenLoading* loading = Loading()) loading->Show(time);
  requestOnce();
  // The first check follows one wait and each check subtracts first, so a time of 5 gives ten
  // checks, the last at about 5 s.
  float countdown = time;
  co_await engine::WaitRealSeconds(kPoll);
  for (;;) {
    countdown -= kPoll;
    IAdLayer* ads = AdLayer();
    // Tested before the countdown, so an ad that is ready at the very last check is still shown.
    if (ads && ads->HasAppOpenManager() && ads->AppOpenLoaded()) {
      ads->ShowOpenAd(adPos, done);
      co_return;
    }
    if (countdown <= 0.0f) {
      done();
      co_return;
    }
    // Tried again at each poll, because the ad layer may finish initialising during the wait.
    requestOnce();
    co_await engine::WaitRealSeconds(kPoll);
  }
}

engine::Sequence SDKMgr::CheckWebViewLoaded(engine::Ref<SDKMgr> self) {
  // Ten polls of half a second give at most about 5 s. The wait ends early when the page is marked
  // as loaded or the manager is gone; it runs on the executer, so it can outlast the manager.
  for (float waited = 0.0f; waited < 5.0f; waited += kPoll) {
    co_await engine::WaitRealSeconds(kPoll);
    if (!self || self->m_IsWebViewLoaded) co_return;
  }
}

}  // namespace HxSDK
