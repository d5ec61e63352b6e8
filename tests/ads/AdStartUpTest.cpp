/*
 * Checks what stands between the start of the game and its menu. Start() initialises the SDK with
 * a callback that counts openings; before it runs, a test sets the saved answers, config and
 * network behaviour, since start-up reads them. The first launch waits for the rectangle ad, shows
 * a language or country prompt beside it and opens the menu when that closes, while saved answers,
 * removed ads or a remote setting open it at once. Later tests cover consent, removed banners and
 * the interstitial shown on resume.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "AdTest.h"
#include "ads/AdMgr.h"
#include "engine/platform/Application.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "sdk/AppOpenSwitch.h"
#include "sdk/SDKImp.h"
#include "sdk/choose/ChooseCYCanvas.h"
#include "sdk/choose/ChooseLanguageCanvas.h"
#include "sdk/loading/OpenAppLoading.h"
#include "sdk/privacy/SdkGDPRConsentDialog.h"

namespace {

using HxSDK::SDKMgr;
using HxSDK::Ad::AdMgr;
using HxSDK::Config::SDKConfig;
using services::AdUnitBehaviour;

// Unit ids as the managers use them; a behaviour or count set under another id would miss the
// unit.
const std::string kBanner = "3f9a1c2e7b4d8056";
const std::string kRectangle = "a41e9d03c7b25f68";
const std::string kInterstitial = "5c8b7e2a91d04f36";
const std::string kReward = "e2d74b19a6c3085f";

class StartUpGate : public AdTest {
 protected:
  // The menu's start: the SDK, then the ad layer's gate, which opens the menu.
  void Start() {
    // The callback can run before InitSDK returns, as some tests find opened at 1 with no time
    // advanced.
    SDKMgr::Instance()->InitSDK(std::make_shared<SDKImp>(), SDKConfig::Instance(),
                                [this] { ++opened; });
  }
  void NextLaunch() {
    Relaunch();
    InstallNetwork();
    // Set back to 0 so the second run's opening is counted on its own.
    opened = 0;
  }
  static bool LoadingShown() {
    const auto loading = HxSDK::OpenAppLoading::Instance();
    return loading && loading->gameObject().activeInHierarchy();
  }
  static bool RectangleShown() {
    const auto& banners = network().banners();
    // A rectangle that was never created has no entry and counts as not shown.
    const auto view = banners.find({services::AdFormat::MRec, kRectangle});
    return view != banners.end() && view->second.shown;
  }
  static void Resume() {
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
  }

  // A count rather than a flag, so a second opening would be noticed.
  int opened = 0;
};

TEST_F(StartUpGate, FirstLaunchOffersTheLanguageBesideTheRectangleThenOpensTheMenu) {
  // Filled at 4 s, between the checks at 3 s, still loading, and at 6 s, with the prompt up.
  network().SetBehaviour(kRectangle, {.latencySeconds = 4.0f});
  Start();
  Advance(3.0f);
  EXPECT_TRUE(LoadingShown());
  EXPECT_FALSE(engine::FindObjectOfType<HxSDK::ChooseLanguageCanvas>());
  Advance(3.0f);
  const auto canvas = engine::FindObjectOfType<HxSDK::ChooseLanguageCanvas>();
  ASSERT_TRUE(canvas);
  EXPECT_FALSE(LoadingShown());
  EXPECT_TRUE(RectangleShown());
  EXPECT_EQ(opened, 0) << "the menu waits for the prompt";
  // A tap on the rectangle logs where it stands: the middle of the right edge.
  network().Click(services::AdFormat::MRec, kRectangle);
  Advance(0.1f);
  // 920 + 360 = 1280 is the right edge of the 1280 x 720 screen, and 210 + 300 / 2 = 360 its
  // middle height.
  EXPECT_TRUE(Logged(engine::LogLevel::Error, "Rect:(x:920, y:210, width:360, height:300)"));
  canvas->DestroySelf();
  Advance(0.5f);
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(RectangleShown());
  EXPECT_FALSE(saved->HasKey("ChooseLanguage")) << "closed without an answer";
  // Goes well past the twenty-second limit, which must not open the menu a second time.
  Advance(30.0f);
  EXPECT_EQ(opened, 1);
}

TEST_F(StartUpGate, ARectangleThatNeverLoadsOpensTheMenuAfterTwentySecondsAndAsksAgainNextRun) {
  network().SetBehaviour(kRectangle, {.answers = false});
  Start();
  Advance(19.0f);
  EXPECT_EQ(opened, 0);
  EXPECT_TRUE(LoadingShown());
  Advance(1.5f);
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(LoadingShown());
  EXPECT_FALSE(engine::FindObjectOfType<HxSDK::ChooseLanguageCanvas>());

  NextLaunch();
  Start();
  Advance(5.0f);
  // The prompt was not shown last time, so nothing is saved as answered and it is offered now that
  // the rectangle fills.
  EXPECT_TRUE(engine::FindObjectOfType<HxSDK::ChooseLanguageCanvas>());
  EXPECT_EQ(opened, 0);
}

TEST_F(StartUpGate, WithTheLanguageAnsweredTheCountryIsOfferedTheSameWay) {
  saved->SetInt("ChooseLanguage", 1);
  Start();
  Advance(5.0f);
  EXPECT_FALSE(engine::FindObjectOfType<HxSDK::ChooseLanguageCanvas>());
  const auto canvas = engine::FindObjectOfType<HxSDK::ChooseCYCanvas>();
  ASSERT_TRUE(canvas);
  canvas->DestroySelf();
  Advance(0.5f);
  EXPECT_EQ(opened, 1);
}

TEST_F(StartUpGate, BothAnsweredOpensTheMenuAtOnceAndTheRectangleHasNoUnit) {
  saved->SetInt("ChooseLanguage", 1);
  saved->SetInt("ChooseCY", 1);
  Start();
  // Checked before any Advance: with nothing to ask, the menu must not wait for the network.
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(AdMgr::Instance()->BannerManager_2()->AdList().empty());
  Advance(8.0f);
  EXPECT_EQ(Calls("Load", kRectangle), 0);
  EXPECT_EQ(Calls("Load", kInterstitial), 1);
  EXPECT_EQ(Calls("Load", kReward), 1);
}

TEST_F(StartUpGate, RemovedAdsOpenTheMenuAtOnceAndKeepOnlyRewardedAds) {
  saved->SetInt("RemoveAds", 1);
  Start();
  EXPECT_EQ(opened, 1);
  int next = 0;
  SDKMgr::Instance()->ShowInterstitial(
      "HomePanel", [&] { ++next; }, false, 0.0f);
  // With ads removed the action runs inside the call, with no ad in between.
  EXPECT_EQ(next, 1);
  Advance(8.0f);
  EXPECT_EQ(Calls("Load", kInterstitial), 0);
  EXPECT_EQ(Calls("Load", "3f9a1c2e7b4d8056"), 0);
  EXPECT_EQ(Calls("Load", kReward), 1);
  int paid = 0;
  SDKMgr::Instance()->ShowReward([&] { ++paid; }, "DailyRewardPanel", false, "");
  Advance(8.0f);
  EXPECT_EQ(paid, 1);
}

TEST_F(StartUpGate, ANetworkThatNeverStartsIsTakenAsStartedAfterTwoMinutesOfRealTime) {
  services::AdNetworkSettings settings = services::AdNetworkSettings::Current();
  // Far beyond the 120 s limit, so only the limit can let loading start; at 119 s nothing is
  // loaded, at 124 s the first load is out.
  settings.initSeconds = 1000.0f;
  services::AdNetworkSettings::Install(settings);
  saved->SetInt("ChooseLanguage", 1);
  saved->SetInt("ChooseCY", 1);
  Start();
  // Stops game time, so the limit has to count real time.
  engine::Time::SetTimeScale(0.0f);
  Advance(119.0f);
  EXPECT_EQ(Calls("Load", kInterstitial), 0);
  Advance(5.0f);
  EXPECT_EQ(Calls("Load", kInterstitial), 1);
}

TEST_F(StartUpGate, WithTheAppOpenWaitOnThePromptGetsWhatIsLeftOfTwentyFiveSeconds) {
  SDKConfig::Instance().SetIsEnableOpenAd(true);
  Start();
  Advance(19.0f);
  EXPECT_FALSE(engine::FindObjectOfType<HxSDK::ChooseLanguageCanvas>()) << "the app-open wait";
  Advance(2.0f);
  EXPECT_TRUE(engine::FindObjectOfType<HxSDK::ChooseLanguageCanvas>());
  // The app-open wait ended about 20.1 s in, and 25 - 20.1 = 4.9 s are left to the prompt.
  EXPECT_TRUE(Logged("time2:4.9"));
  EXPECT_EQ(opened, 0);
}

TEST_F(StartUpGate, RemoteConfigOneMovesThePromptToTheMenu) {
  SDKImp::SetRemoteConfigs("1");
  network().SetBehaviour(kRectangle, {.answers = false});
  Start();
  EXPECT_EQ(opened, 1) << "start-up opens the menu at once";
  Advance(5.0f);
  int menuAction = 0;
  AdMgr::Instance()->ShowChooseLanguageOrCY([&] { ++menuAction; });
  EXPECT_FALSE(engine::FindObjectOfType<HxSDK::ChooseLanguageCanvas>());
  EXPECT_TRUE(Logged("AD: RequestCDTime: 30，ADType: Banner"))
      << "asked again, inside the cool-down";
  // The first load never answers: its time-out asks again, and this time the rectangle fills.
  network().SetBehaviour(kRectangle, {});
  // 5 s have passed, so this runs to 65 s, past the first load's time-out at 60 s. The two loads
  // are the first one and the one after the time-out; the request inside the cool-down added none.
  Advance(60.0f);
  EXPECT_EQ(Calls("Load", kRectangle), 2);
  AdMgr::Instance()->ShowChooseLanguageOrCY([&] { ++menuAction; });
  const auto canvas = engine::FindObjectOfType<HxSDK::ChooseLanguageCanvas>();
  ASSERT_TRUE(canvas);
  EXPECT_TRUE(RectangleShown());
  // Neither call has run its action so far: the first showed no prompt and the second waits for
  // its prompt to close.
  EXPECT_EQ(menuAction, 0);
  canvas->DestroySelf();
  Advance(0.5f);
  EXPECT_EQ(menuAction, 1);
}

TEST_F(StartUpGate, RemovingAdsHidesTheBannersForGoodAlsoAfterTheirNextLoad) {
  saved->SetInt("ChooseLanguage", 1);
  saved->SetInt("ChooseCY", 1);
  Start();
  Advance(2.0f);
  SDKMgr::Instance()->ShowBanner("HomePanel");
  Advance(0.5f);
  // The iterator is kept, so the checks below read the current flag of the same entry.
  const auto banner = network().banners().find({services::AdFormat::Banner, "3f9a1c2e7b4d8056"});
  ASSERT_NE(banner, network().banners().end());
  EXPECT_TRUE(banner->second.shown);
  AdMgr::Instance()->SetRemoveAds();
  EXPECT_FALSE(banner->second.shown);
  EXPECT_EQ(saved->GetInt("RemoveAds", 0), 1);
  // A fresh fill after the removal must not bring the banner back.
  network().RefreshBanner(services::AdFormat::Banner, "3f9a1c2e7b4d8056");
  Advance(1.0f);
  EXPECT_FALSE(banner->second.shown);
}

// The consent the network was last given, as (has user consent, do not sell).
std::pair<bool, bool> Consent() {
  return {services::AdMediationSdk::Instance().HasUserConsent(),
          services::AdMediationSdk::Instance().DoNotSell()};
}

TEST_F(StartUpGate, ASavedRefusalOfPersonalisedAdsStandsWhenTheNetworkStarts) {
  // Saved before Start, since the refusal must hold from the network's start; 0 is a refusal.
  saved->SetInt("EU_AcceptPersonalizedAds", 0);
  saved->SetInt("ChooseLanguage", 1);
  saved->SetInt("ChooseCY", 1);
  Start();
  Advance(2.0f);
  EXPECT_EQ(Consent(), std::make_pair(false, true));
  for (const auto& unit : AdMgr::Instance()->InterstitialManager()->AdList())
    EXPECT_TRUE(unit->IsNpa());
}

TEST_F(StartUpGate, TheConsentAnswerReachesTheNetworkAndEveryUnit) {
  saved->SetInt("ChooseLanguage", 1);
  saved->SetInt("ChooseCY", 1);
  Start();
  Advance(2.0f);
  EXPECT_EQ(Consent(), std::make_pair(true, false));
  SDKMgr::GDPRAccpet(false);
  EXPECT_EQ(Consent(), std::make_pair(false, true));
  // The default of -1 tells a saved 0 from a missing key.
  EXPECT_EQ(saved->GetInt("EU_AcceptPersonalizedAds", -1), 0);
  const AdMgr& root = *AdMgr::Instance();
  // The casts give the list one element type, which a braced list in a range-based for needs.
  for (const HxSDK::Ad::AdManagerBase* manager :
       {static_cast<const HxSDK::Ad::AdManagerBase*>(root.BannerManager()),
        static_cast<const HxSDK::Ad::AdManagerBase*>(root.InterstitialManager()),
        static_cast<const HxSDK::Ad::AdManagerBase*>(root.RewardManager())})
    for (const auto& unit : manager->AdList()) EXPECT_TRUE(unit->IsNpa());
  SDKMgr::ShowPrivacy();
  EXPECT_TRUE(engine::FindObjectOfType<HxSDK::SdkGDPRConsentDialog>());
}

struct LeaveCase {
  const char* name;
  std::function<void(StartUpGate&)> leave;
};

class ResumeRule : public StartUpGate, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(ResumeRule, AResumeAfterTheGameSentThePlayerAwayShowsNothingAndReArms) {
  saved->SetInt("ChooseLanguage", 1);
  saved->SetInt("ChooseCY", 1);
  Start();
  Advance(25.0f);
  GetParam().leave(*this);
  // Leaving must have disarmed the switch before the game is paused.
  EXPECT_FALSE(HxSDK::AppOpenSwitch::EnableShow());
  // Counted after leaving, because the interstitial case adds a show of its own.
  const int shows = Calls("Show", kInterstitial);
  Resume();
  Advance(8.0f);
  EXPECT_EQ(Calls("Show", kInterstitial), shows);
  EXPECT_TRUE(HxSDK::AppOpenSwitch::EnableShow());
  // The first resume only re-armed the switch; this one must show exactly one interstitial.
  Resume();
  Advance(8.0f);
  EXPECT_EQ(Calls("Show", kInterstitial), shows + 1) << "the next resume shows its interstitial";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResumeRule,
    ::testing::Values(LeaveCase{"Rating", [](StartUpGate&) { SDKMgr::Rate(); }},
                      LeaveCase{"Sharing", [](StartUpGate&) { SDKMgr::ShareOther(); }},
                      // The tap's callback arrives and the game goes to the background before
                      // another frame runs.
                      LeaveCase{"ABannerWasClicked",
                                [](StartUpGate& test) {
                                  SDKMgr::Instance()->ShowBanner("HomePanel");
                                  test.Advance(1.5f);
                                  AdTest::DeliverNow(
                                      &services::AdMediationSdk::Events::clicked,
                                      services::AdFormat::Banner, kBanner,
                                      services::AdInfo{kBanner, "network", "", "BANNER", 0.0});
                                }},
                      LeaveCase{"AnInterstitialOpened",
                                [](StartUpGate& test) {
                                  SDKMgr::Instance()->ShowInterstitial(
                                      "HomePanel", [] {}, false, 0.0f);
                                  test.Advance(7.0f);
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
