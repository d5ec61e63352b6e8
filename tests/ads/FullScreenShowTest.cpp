/*
 * Runs whole shows of interstitial, reward and app-open ads against the scripted network and
 * checks what the caller gets back: the next or finish action exactly once, the reward only when
 * earned, and how often the network was asked to show or load. A test builds its own manager,
 * fills it through Preload where the case needs a loaded ad, calls a show method and lets frames
 * run with Advance. Callbacks hold the test's counters by reference, so their work must be over
 * before the test returns.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AdTest.h"
#include "ads/AppOpenManager.h"
#include "ads/InterstitialManager.h"
#include "ads/RewardManager.h"
#include "sdk/config/SDKConfig.h"
#include "sdk/loading/SdkLoading.h"

namespace {

using HxSDK::Ad::AdState;
using HxSDK::Ad::InterstitialManager;
using HxSDK::Ad::RewardManager;
using services::AdLoadStep;
using services::AdUnitBehaviour;

// Nothing here hands these ids to a manager. They must equal the ones the managers ask for,
// because Calls compares them exactly and a mismatch counts 0.
const std::string kInterstitial = "5c8b7e2a91d04f36";
const std::string kReward = "e2d74b19a6c3085f";

class FullScreen : public AdTest {
 protected:
  // The ad loads over frames: 1.5 s is 90 of them, past the 1 s fallback latency. A failed
  // assertion returns from this helper only, so the calling test still runs on.
  void Preload(HxSDK::Ad::AdManagerBase& manager) {
    manager.SetIsInited(true);
    manager.RequestAd();
    Advance(1.5f);
    ASSERT_TRUE(manager.IsLoaded());
  }
};

struct InterstitialCase {
  const char* name;
  bool preload;
  AdUnitBehaviour behaviour;
  bool removed;
  bool runsWithinTheCall;
  int shows;  // shows the network was asked for
};

class InterstitialOutcomes : public FullScreen,
                             public ::testing::WithParamInterface<InterstitialCase> {};

TEST_P(InterstitialOutcomes, TheNextActionRunsExactlyOnce) {
  InterstitialManager manager(false, true, false);
  network().SetBehaviour(kInterstitial, GetParam().behaviour);
  if (GetParam().preload) Preload(manager);
  // Repeated for the case that skips Preload. Ads are removed only after the load, so AdsRemoved
  // proves that a loaded ad stays unshown.
  manager.SetIsInited(true);
  manager.SetIsRemoveAds(GetParam().removed);
  int next = 0;
  manager.ShowInterstitial(
      "HomePanel", [&] { ++next; }, [](AdState) {}, false, 0.0f);
  // No frame has run since the call, so a count of 1 means the action ran inside ShowInterstitial.
  // The check 12 s later catches both a lost action and a repeat.
  EXPECT_EQ(next, GetParam().runsWithinTheCall ? 1 : 0);
  Advance(12.0f);
  EXPECT_EQ(next, 1);
  EXPECT_EQ(Calls("Show", kInterstitial), GetParam().shows);
  EXPECT_TRUE(HxSDK::SdkLoading::IsHide());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InterstitialOutcomes,
    ::testing::Values(
        InterstitialCase{"NothingLoaded", false, {}, false, true, 0},
        InterstitialCase{"Opens", true, {}, false, false, 1},
        InterstitialCase{"FailsToDisplay", true, {.displays = false}, false, false, 1},
        InterstitialCase{"AdsRemoved", true, {}, true, true, 0},
        InterstitialCase{"NeverOpens", true, {.showAnswers = false}, false, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FullScreen, AnOpeningAdRunsTheNextActionWhileOnScreenAndNotAgainAtTheClose) {
  InterstitialManager manager(false, true, false);
  Preload(manager);
  int next = 0;
  manager.ShowInterstitial(
      "PVEPanel", [&] { ++next; }, [](AdState) {}, false, 0.0f);
  Advance(0.1f);
  EXPECT_EQ(next, 1);
  ASSERT_TRUE(network().showing());
  Advance(6.0f);
  EXPECT_FALSE(network().showing());
  EXPECT_EQ(next, 1);
  EXPECT_EQ(Calls("Load", kInterstitial), 2) << "asked again at the close";
}

struct PendingCase {
  const char* name;
  float coolDown;
};

class PendingShows : public FullScreen, public ::testing::WithParamInterface<PendingCase> {};

TEST_P(PendingShows, ASecondShowWhileOnePendsLosesNeitherNextAction) {
  InterstitialManager manager(false, true, false);
  Preload(manager);
  std::vector<int> ran;
  manager.ShowInterstitial(
      "PVPPanel", [&] { ran.push_back(1); }, [](AdState) {}, false, GetParam().coolDown);
  // No frame runs between the two calls, so the first show is still pending. Comparing the vector
  // checks the order too.
  manager.ShowInterstitial(
      "PVPPanel", [&] { ran.push_back(2); }, [](AdState) {}, false, GetParam().coolDown);
  Advance(10.0f);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

INSTANTIATE_TEST_SUITE_P(Cases, PendingShows,
                         ::testing::Values(PendingCase{"NoCoolDown", 0.0f},
                                           PendingCase{"InsideTheCoolDown", 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct CoolDownCase {
  float coolDown;
  float after;  // seconds after the first ad reported its show
  int shows;
};

class CoolDowns : public FullScreen, public ::testing::WithParamInterface<CoolDownCase> {};

TEST_P(CoolDowns, ASecondInterstitialInsideTheCoolDownShowsNothing) {
  InterstitialManager manager(false, true, false);
  // A 0.2 s show and a 0.1 s reload fit in the shortest wait of 0.5 s. An ad is therefore ready
  // for the second call, and a missing show comes from the cool-down.
  network().SetBehaviour(kInterstitial, {.latencySeconds = 0.1f, .showSeconds = 0.2f});
  Preload(manager);
  manager.ShowInterstitial(
      "GamePanel", [] {}, [](AdState) {}, true, GetParam().coolDown);
  Advance(GetParam().after);
  ASSERT_TRUE(manager.IsLoaded()) << "reloaded after the close";
  int next = 0;
  manager.ShowInterstitial(
      "GamePanel", [&] { ++next; }, [](AdState) {}, true, GetParam().coolDown);
  Advance(1.0f);
  EXPECT_EQ(next, 1);
  EXPECT_EQ(Calls("Show", kInterstitial), GetParam().shows);
}

// With a 1 s cool-down, a second call after 0.5 s leaves the count at 1, and one after 1.5 s
// brings it to 2.
INSTANTIATE_TEST_SUITE_P(Cases, CoolDowns,
                         ::testing::Values(CoolDownCase{1.0f, 0.5f, 1}, CoolDownCase{0.0f, 0.5f, 2},
                                           CoolDownCase{1.0f, 1.5f, 2}));

struct RewardCase {
  const char* name;
  bool preload;
  AdUnitBehaviour behaviour;
  int paid;
  int shows;
};

class RewardOutcomes : public FullScreen, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardOutcomes, TheRewardIsPaidOnlyWhenEarned) {
  RewardManager manager(false, true, false);
  if (GetParam().preload) Preload(manager);
  // Set after Preload, so it shapes the show of a preloaded ad, and also the load of one that is
  // not.
  network().SetBehaviour(kReward, GetParam().behaviour);
  manager.SetIsInited(true);
  int paid = 0;
  manager.ShowReward([&] { ++paid; }, "LotteryPanel", [](AdState) {}, false, "No ad");
  // The slowest load takes 10 s, so an ad wrongly shown after the overlay gave up would still be
  // counted.
  Advance(20.0f);
  EXPECT_EQ(paid, GetParam().paid);
  EXPECT_EQ(Calls("Show", kReward), GetParam().shows);
  EXPECT_TRUE(HxSDK::SdkLoading::IsHide());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RewardOutcomes,
    ::testing::Values(
        RewardCase{"WatchedToTheEnd", true, {}, 1, 1},
        RewardCase{"ClosedEarly", true, {.showSeconds = 5.0f, .watchSeconds = 1.0f}, 0, 1},
        RewardCase{"FailsToDisplay", true, {.displays = false}, 0, 1},
        RewardCase{"LoadsWhileTheOverlayWaits", false, {.latencySeconds = 3.0f}, 1, 1},
        RewardCase{"LoadsAfterTheOverlayGaveUp", false, {.latencySeconds = 10.0f}, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct OpenAdCase {
  const char* name;
  bool preload;
  bool removed;
  int shows;
  float finishedAfter;  // real seconds from the call to the finish action, -1 within it
  int loads;
};

class OpenAds : public FullScreen, public ::testing::WithParamInterface<OpenAdCase> {};

TEST_P(OpenAds, TheFinishActionRunsOnceAtOnceOrThreeSecondsIntoTheAd) {
  HxSDK::Config::SDKConfig::Instance().Setr_OpenAdID1("open-1");
  AppOpenManager manager(false, false, false);
  if (GetParam().preload) Preload(manager);
  manager.SetIsInited(true);
  manager.SetIsRemoveAds(GetParam().removed);
  int finished = 0;
  float finishedAt = -1.0f;
  const float start = Now();
  manager.ShowOpenAd("appopen", [&] {
    ++finished;
    finishedAt = Now() - start;
  });
  // A negative expectation marks a finish within the call, so it is checked before any frame runs.
  if (GetParam().finishedAfter < 0.0f) {
    EXPECT_EQ(finished, 1);
  }
  Advance(8.0f);
  EXPECT_EQ(finished, 1);
  if (GetParam().finishedAfter >= 0.0f) {
    EXPECT_NEAR(finishedAt, GetParam().finishedAfter, 0.1f);
  }
  EXPECT_EQ(Calls("Show", "open-1"), GetParam().shows);
  EXPECT_EQ(Calls("Load", "open-1"), GetParam().loads);
}

// The load count is 1 in each case. The 5 s ad in Loaded has closed before the 8 s are over, and
// no second load follows, unlike the interstitial above.
INSTANTIATE_TEST_SUITE_P(Cases, OpenAds,
                         ::testing::Values(OpenAdCase{"Loaded", true, false, 1, 3.0f, 1},
                                           OpenAdCase{"NothingLoaded", false, false, 0, -1.0f, 1},
                                           OpenAdCase{"AdsRemoved", true, true, 0, -1.0f, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
