/*
 * Puts a recording ad layer and loading screen behind the facade and checks which calls it makes,
 * in what order and when. FakeAdLayer keeps the callbacks it is handed, so a test decides when an
 * ad counts as shown, closed or paid out. Step moves the time on at 60 frames a second, which
 * drives the waits after a resume. The facade reaches both fakes through providers that the
 * fixture registers before each test and clears after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "SdkTest.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "sdk/AppOpenSwitch.h"
#include "sdk/SDKImp.h"
#include "sdk/SDKMgr.h"

namespace {

using HxSDK::IAdLayer;
using HxSDK::SDKMgr;
using HxSDK::Config::SDKConfig;
using BannerKind = IAdLayer::BannerKind;

// An ad layer that records what the facade asks and answers what the test sets.
class FakeAdLayer : public IAdLayer {
 public:
  void StartSelfAds() override {
    calls.push_back("StartSelfAds");
    // The number of log lines so far lets the start-up test find the line written just before this
    // call.
    linesAtStart.push_back(log->lines().size());
  }
  void Init(SDKConfig& config, Action, Action onAppOpened) override {
    calls.push_back("Init");
    linesAtStart.push_back(log->lines().size());
    initConfig = &config;
    // Held and not run, so the test can see that the facade leaves the app-opened step to the ad
    // layer.
    appOpened = std::move(onAppOpened);
  }
  bool IsRemoveAds() const override { return removeAds; }
  bool HasBannerManager(BannerKind) const override { return hasManagers; }
  // The kind goes into the text as its number: 0 for ShowBanner, 1 for ShowBanner_2 and 2 for the
  // native banner.
  void ShowBanner(BannerKind kind, std::string_view adPos) override {
    calls.push_back("ShowBanner" + std::to_string(static_cast<int>(kind)) + ":" +
                    std::string(adPos));
  }
  void HideBanner(BannerKind kind) override {
    calls.push_back("HideBanner" + std::to_string(static_cast<int>(kind)));
  }
  bool AnyBannerUnitLoaded(BannerKind) override { return bannerLoaded; }
  bool HasInterstitialManager() const override { return hasManagers; }
  bool InterstitialAdsRemoved() const override { return removeAds; }
  void ShowInterstitial(std::string_view adPos, Action next, bool, float) override {
    calls.push_back("ShowInterstitial:" + std::string(adPos));
    interstitialNext = std::move(next);
  }
  void RequestInterstitial() override { Stamp("RequestInterstitial"); }
  bool InterstitialLoaded() override { return interstitialLoaded; }
  void ShowInterstitialAd(std::string_view adPos, Action onShown) override {
    Stamp("ShowInterstitialAd:" + std::string(adPos));
    shown = std::move(onShown);
  }
  bool HasRewardManager() const override { return hasManagers; }
  void ShowReward(Action reward, std::string_view adPos, bool, std::string_view) override {
    calls.push_back("ShowReward:" + std::string(adPos));
    rewardAction = std::move(reward);
  }
  bool RewardLoaded() override { return rewardLoaded; }
  bool HasAppOpenManager() const override { return hasManagers; }
  bool AppOpenAdsRemoved() const override { return removeAds; }
  bool AppOpenIsInited() const override { return true; }
  void RequestAppOpen() override { Stamp("RequestAppOpen"); }
  bool AppOpenLoaded() override { return appOpenLoaded; }
  void ShowOpenAd(std::string_view adPos, Action done) override {
    Stamp("ShowOpenAd:" + std::string(adPos));
    openAdDone = std::move(done);
  }
  void ShowGDPRConsentDialogAndWait(std::function<void(bool)> answer) override {
    consentAnswer = std::move(answer);
  }
  void ShowPrivate() override { calls.push_back("ShowPrivate"); }
  void SetIsEUAccpetPersonalizedAds(bool accepted) override { personalised = accepted; }
  void SetNpa(bool value) override { npa = value; }
  void ShowChooseLanguageOrCY(Action action) override {
    calls.push_back("ShowChooseLanguageOrCY");
    promptDone = std::move(action);
  }

  // The call with the real time it came at.
  void Stamp(const std::string& call) {
    calls.push_back(call);
    // Calls recorded without Stamp add no time, so one index fits both lists as long as no such
    // call came before it.
    times.push_back(engine::Time::realtimeSinceStartup());
  }

  bool hasManagers = true;
  bool removeAds = false;
  bool bannerLoaded = false;
  bool interstitialLoaded = false;
  bool rewardLoaded = false;
  bool appOpenLoaded = false;
  // Empty until the facade sets it, so a missing call is not mistaken for false.
  std::optional<bool> personalised;
  std::optional<bool> npa;
  SDKConfig* initConfig = nullptr;
  Action appOpened, interstitialNext, rewardAction, shown, openAdDone, promptDone;
  std::function<void(bool)> consentAnswer;
  std::vector<std::string> calls;
  std::vector<float> times;
  // Has to be set before StartSelfAds or Init runs, as both read through it.
  const engine::RecordingLogSink* log = nullptr;
  std::vector<std::size_t> linesAtStart;
};

// The screen the waits show, by what it was told.
class FakeLoading : public HxSDK::IAppOpenLoading {
 public:
  // The seconds are cut to a whole number, so 5.0 and 5.5 would both read Show5.
  void Show(float seconds) override { events.push_back("Show" + std::to_string(int(seconds))); }
  void Hide() override { events.push_back("Hide"); }
  std::vector<std::string> events;
};

class FacadeAds : public SdkTest {
 protected:
  void SetUp() override {
    SdkTest::SetUp();
    ads.log = lines.get();
    // The provider hands out a pointer to a member, so the fixture keeps ownership of the fake.
    SDKMgr::RegisterAdLayer([this] { return &ads; });
    SDKMgr::RegisterAppOpenLoading([this] { return &loading; });
  }
  // Clears the providers while the fakes still exist, since both lambdas hold a pointer to this
  // fixture.
  void TearDown() override {
    SDKMgr::RegisterAdLayer(nullptr);
    SDKMgr::RegisterAppOpenLoading(nullptr);
    SdkTest::TearDown();
  }

  // A resume is the change from paused to running, so the pause has to come first.
  void Resume() {
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
  }

  // Past the first 20 s of real time, when resume ads may show.
  void PastStartUp() { Step(60 * 21); }

  FakeAdLayer ads;
  FakeLoading loading;
};

// The self-promotion must start before the ad layer does, and the caller's action must wait until
// the layer runs it: the count is 0 after InitSDK and 1 after appOpened.
TEST_F(FacadeAds, StartUpHandsTheAppOpenedActionToTheAdLayersGate) {
  int opened = 0;
  SDKMgr::Instance()->InitSDK(std::make_shared<SDKImp>(), SDKConfig::Instance(), [&] { ++opened; });
  EXPECT_EQ(ads.calls, (std::vector<std::string>{"StartSelfAds", "Init"}));
  EXPECT_EQ(ads.initConfig, &SDKConfig::Instance());
  // Self-promotion after the app config, the analytics service between it and the ad layer.
  const std::vector<engine::LogLine>& logged = Lines();
  ASSERT_EQ(ads.linesAtStart.size(), 2u);
  // The count less one is the index of the last line logged before the call, so these two checks
  // show what came directly before each step.
  EXPECT_EQ(logged[ads.linesAtStart[0] - 1].text, "HxSDK: 正在使用正式广告");
  EXPECT_EQ(logged[ads.linesAtStart[1] - 1].text, "Cloud: Initialize");
  EXPECT_EQ(opened, 0);
  ads.appOpened();
  EXPECT_EQ(opened, 1);
}

TEST_F(FacadeAds, ForwardsEachAdCallToItsManager) {
  SDKMgr& facade = *SDKMgr::Instance();
  int next = 0;
  int paid = 0;
  facade.ShowBanner("Home");
  facade.HideBanner_2();
  facade.ShowNativeBanner("Shop");
  facade.HideBanner();
  facade.ShowBanner_2("Pause");
  facade.HideNativeBanner();
  facade.ShowInterstitial(
      "GamePanel", [&] { ++next; }, true, 3.0f);
  facade.ShowReward([&] { ++paid; }, "GetCoinByADPanel", false, "ADFail");
  facade.ShowPrivacy();
  facade.ShowChooseLanguageOrCY([] {});
  EXPECT_EQ(ads.calls,
            (std::vector<std::string>{"ShowBanner0:Home", "HideBanner1", "ShowBanner2:Shop",
                                      "HideBanner0", "ShowBanner1:Pause", "HideBanner2",
                                      "ShowInterstitial:GamePanel", "ShowReward:GetCoinByADPanel",
                                      "ShowPrivate", "ShowChooseLanguageOrCY"}));
  EXPECT_EQ(next, 0) << "the manager decides when the flow goes on";
  // Running the kept callbacks shows that the facade passed on the caller's own actions.
  ads.interstitialNext();
  ads.rewardAction();
  EXPECT_EQ(next, 1);
  EXPECT_EQ(paid, 1);
}

// A true answer sticks: neither a later false from the layer nor the loss of the managers takes it
// back. The native banner has an answer of its own, which is false here.
TEST_F(FacadeAds, ALoadedBannerStaysLoadedForTheRunAndRemovedAdsHideIt) {
  SDKMgr& facade = *SDKMgr::Instance();
  EXPECT_FALSE(facade.IsBannerLoaded());
  ads.bannerLoaded = true;
  EXPECT_TRUE(facade.IsBannerLoaded());
  ads.bannerLoaded = false;
  EXPECT_TRUE(facade.IsBannerLoaded());
  ads.hasManagers = false;
  EXPECT_TRUE(facade.IsBannerLoaded());
  EXPECT_FALSE(facade.IsNativeBannerLoaded());
  ads.removeAds = true;
  EXPECT_FALSE(facade.IsBannerShowing());
}

TEST_F(FacadeAds, ConsentAnswersSetPersonalisedAdsAndTheirOpposite) {
  // This hands the layer the callback; without it the next line would call an empty function.
  SDKMgr::ShowGDPRConsentDialogAndWait1();
  ads.consentAnswer(false);
  EXPECT_EQ(ads.personalised, false);
  // The second flag is the negation of the consent: a refusal gives true.
  EXPECT_EQ(ads.npa, true);
  EXPECT_TRUE(Logged("GDPRAccpet Result: False"));
}

TEST_F(FacadeAds, AResumeInTheFirstTwentySecondsShowsNothing) {
  SDKMgr::Instance();
  Step(60 * 10);
  Resume();
  // Ten more seconds are longer than the six a resume ad can take, so a late one would still be
  // seen.
  Step(60 * 10);
  EXPECT_TRUE(ads.calls.empty());
}

// The resume waits half a second and then up to 5.5 seconds for an ad to load. None does, so the
// show call comes 6 seconds after the resume, and stepping 8 seconds leaves room for it.
TEST_F(FacadeAds, WithoutAnInterstitialTheResumeAsksForOneAnywayAfterFiveAndAHalfSeconds) {
  SDKMgr::Instance();
  PastStartUp();
  const float resumed = engine::Time::realtimeSinceStartup();
  Resume();
  Step(60 * 8);
  ASSERT_EQ(ads.calls,
            (std::vector<std::string>{"RequestInterstitial", "ShowInterstitialAd:Pause"}));
  EXPECT_NEAR(ads.times[1] - resumed, 0.5f + 5.5f, 0.05f);
  EXPECT_EQ(loading.events, (std::vector<std::string>{"Show5", "Hide"}));
}

TEST_F(FacadeAds, AShownResumeInterstitialHoldsOffTheNextForItsInterval) {
  SDKMgr::Instance();
  PastStartUp();
  // With an ad already loaded the show call comes within 2 seconds instead of after the full wait.
  ads.interstitialLoaded = true;
  Resume();
  Step(60 * 2);
  ASSERT_EQ(ads.calls.size(), 2u);
  // Reports the ad as shown, which starts the interval. A resume 2 seconds later adds no calls;
  // one 7 seconds later adds a request and a show, 4 in all.
  ads.shown();
  EXPECT_EQ(loading.events, (std::vector<std::string>{"Show5", "Hide"}));
  Step(60 * 2);
  Resume();
  Step(60 * 2);
  EXPECT_EQ(ads.calls.size(), 2u);
  Step(60 * 3);
  Resume();
  Step(60 * 2);
  EXPECT_EQ(ads.calls.size(), 4u);
}

// The switch holds back a single resume: after the wait it is on again without the test setting
// it.
TEST_F(FacadeAds, AResumeRightAfterAStoreVisitShowsNothingAndReArms) {
  SDKMgr::Instance();
  PastStartUp();
  HxSDK::AppOpenSwitch::SetEnableShow(false);
  Resume();
  Step(60 * 8);
  EXPECT_TRUE(ads.calls.empty());
  EXPECT_TRUE(HxSDK::AppOpenSwitch::EnableShow());
}

// No app-open ad loads here, so there is no ShowOpenAd. Banner kind 1 covers the wait and is
// hidden at its end, after a second request.
TEST_F(FacadeAds, TheAppOpenResumeShowsTheRectangleUntilTheWaitEnds) {
  SDKConfig::Instance().SetPauseResumeAd(HxSDK::Ad::ADType::OpenAd);
  SDKMgr::Instance();
  PastStartUp();
  Resume();
  Step(60 * 7);
  EXPECT_EQ(ads.calls, (std::vector<std::string>{"RequestAppOpen", "ShowBanner1:", "RequestAppOpen",
                                                 "HideBanner1"}));
  EXPECT_EQ(loading.events, (std::vector<std::string>{"Show5", "Hide"}));
}

TEST_F(FacadeAds, TheAppOpenWaitShowsALoadedAdAndFinishesOnce) {
  SDKMgr& facade = *SDKMgr::Instance();
  int finished = 0;
  facade.LoadAppOpen(20.0f, "appopen", true, [&] { ++finished; });
  Step(60);
  // The ad becomes ready one second into a 20-second wait and is shown within the next second, not
  // at the end of the wait.
  ads.appOpenLoaded = true;
  Step(60);
  EXPECT_EQ(ads.calls, (std::vector<std::string>{"RequestAppOpen", "ShowOpenAd:appopen"}));
  EXPECT_EQ(finished, 0);
  // A repeated callback must not finish the flow a second time, so the count stays at 1.
  ads.openAdDone();
  ads.openAdDone();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(loading.events, (std::vector<std::string>{"Show20", "Hide", "Hide"}));
  // The first request is made once per run.
  facade.LoadAppOpen(1.0f, "appopen", false, nullptr);
  Step(60 * 2);
  EXPECT_EQ(std::count(ads.calls.begin(), ads.calls.end(), "RequestAppOpen"), 1);
}

TEST_F(FacadeAds, ANotchIsTheScreenAboveTheSafeArea) {
  engine::Screen::SetResolution(2400, 1080);
  EXPECT_FALSE(SDKMgr::Instance()->HasLiuHai());
  // The gap at the top is now 1080 - 1000 = 80, and a gap there counts as a notch.
  engine::Screen::SetSafeArea({0, 0, 2400, 1000});
  EXPECT_TRUE(SDKMgr::Instance()->HasLiuHai());
  EXPECT_TRUE(Logged(engine::LogLevel::Error, "OffsetFromTop:80"));
}

}  // namespace
