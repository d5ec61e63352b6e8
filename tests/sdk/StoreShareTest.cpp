/*
 * Presses the rate, share, download and more-games entry points and checks what reaches the
 * outside. Calls go through SdkTools or the SDKMgr facade, and the results are read back from the
 * recorders of Intents, ReviewService and StatsSdk, from the opened URLs and from the log. Views,
 * shares and statistics events are checked straight after the call, while the review flow and the
 * return of the resume ad need frames to be stepped first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SdkTest.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "sdk/AppOpenSwitch.h"
#include "sdk/SDKMgr.h"
#include "sdk/SdkTools.h"
#include "sdk/config/SDKConfig.h"
#include "services/Intents.h"
#include "services/ReviewService.h"
#include "services/ServiceSettings.h"
#include "services/TaskOutcome.h"

using HxSDK::SdkTools;
using services::Intents;
using services::ReviewService;
using services::TaskOutcome;

namespace {

// The package a store view is aimed at while that app is installed; the fallback view carries no
// package at all.
constexpr const char* kStoreApp = "com.android.vending";

class StoreShare : public SdkTest {
 protected:
  static std::vector<std::string> Views() { return Intents::Instance().log().Names("view"); }
  static std::vector<std::string> ReviewCalls() {
    return ReviewService::Instance().log().Names("call");
  }
  static std::string StorePage(const std::string& package) {
    return "market://details?id=" + package;
  }
};

// One click and its expected traces. The log line is only the prefix, to which the test appends
// the package id, so its trailing space or lack of one matters.
struct ClickCase {
  const char* name;
  std::function<void()> click;
  const char* event;
  const char* logLine;
  // True when the click must leave AppOpenSwitch off, so that coming back from the store or share
  // sheet shows no ad.
  bool suppressesResumeAd;
};

class StoreClicks : public StoreShare, public ::testing::WithParamInterface<ClickCase> {};

// Comparing the whole event list also catches an event raised twice. The switch is read before any
// frame is stepped, so it must change within the click itself.
TEST_P(StoreClicks, RaiseTheirEventAndLogLine) {
  GetParam().click();
  EXPECT_EQ(StatsDesigns(), std::vector<std::string>{GetParam().event});
  EXPECT_TRUE(Logged(GetParam().logLine + std::string("com.other.game")));
  EXPECT_EQ(HxSDK::AppOpenSwitch::EnableShow(), !GetParam().suppressesResumeAd);
}

// The last argument turns each case's name into the test's suffix, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoreClicks,
    ::testing::Values(ClickCase{"Rate", [] { SdkTools::Rate("com.other.game"); }, "click_rate",
                                "Rate: ", true},
                      ClickCase{"Share", [] { SdkTools::ShareOther("com.other.game"); },
                                "click_share", "ShareOther:", true},
                      ClickCase{"Download", [] { SdkTools::Download("com.other.game"); },
                                "click_download", "Download: ", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The facade rates and shares the game itself, and opens the store page it is given.
TEST_F(StoreShare, TheFacadeNamesTheGamesOwnPackage) {
  const std::string own = engine::Application::identifier();
  HxSDK::SDKMgr::Rate();
  EXPECT_TRUE(Logged("Rate: " + own));
  HxSDK::SDKMgr::ShareOther();
  EXPECT_TRUE(Logged("ShareOther:" + own));
  HxSDK::SDKMgr::Download("com.other.game");
  EXPECT_EQ(Views().back(), StorePage("com.other.game"));
  // The list holds all three clicks in call order, which shows that the facade raises each event
  // once and adds none of its own.
  EXPECT_EQ(StatsDesigns(),
            (std::vector<std::string>{"click_rate", "click_share", "click_download"}));
}

// The 300 frames at time scale 0 are five real seconds at 60 frames a second, yet the switch stays
// off because game time stands still. Then 170 frames make about 2.83 s and 20 more about 3.17 s,
// one check on each side of the three seconds.
TEST_F(StoreShare, TheResumeAdComesBackThreeSecondsOfGameTimeAfterARating) {
  SdkTools::Rate("com.other.game");
  engine::Time::SetTimeScale(0.0f);
  Step(300);
  EXPECT_FALSE(HxSDK::AppOpenSwitch::EnableShow());
  engine::Time::SetTimeScale(1.0f);
  Step(170);
  EXPECT_FALSE(HxSDK::AppOpenSwitch::EnableShow());
  Step(20);
  EXPECT_TRUE(HxSDK::AppOpenSwitch::EnableShow());
}

TEST_F(StoreShare, DownloadOpensTheStoreAppAndFallsBackToAnyViewerWithoutIt) {
  SdkTools::Download("com.other.game");
  ASSERT_EQ(Views(), std::vector<std::string>{StorePage("com.other.game")});
  EXPECT_EQ(Intents::Instance().log().records().back().data.value("package", ""), kStoreApp);

  // With no installed apps the view aimed at the store app fails. That attempt leaves an error in
  // the log but no view record, so the count below is two and not three.
  Intents::Instance().installedApps.clear();
  SdkTools::Download("com.other.game");
  ASSERT_EQ(Views().size(), 2u);
  EXPECT_EQ(Views()[1], StorePage("com.other.game"));
  EXPECT_FALSE(Intents::Instance().log().records().back().data.contains("package"));
  EXPECT_TRUE(Logged(engine::LogLevel::Error,
                     "No Activity found to handle Intent { com.android.vending }"));
}

// A package id is put into a store address and a share text; one that is not a package name
// could carry a query, a path or another scheme.
class UnsafePackage : public StoreShare, public ::testing::WithParamInterface<const char*> {};

// The refusal must happen before anything reaches Intents. The log quotes the rejected id, which
// keeps even the empty one visible as "".
TEST_P(UnsafePackage, OpensAndSharesNothing) {
  SdkTools::Download(GetParam());
  SdkTools::ShareOther(GetParam());
  EXPECT_TRUE(Views().empty());
  EXPECT_TRUE(Intents::Instance().log().Names("share").empty());
  EXPECT_TRUE(
      Logged(engine::LogLevel::Error, "not a package id: \"" + std::string(GetParam()) + "\""));
}

// In order: empty, no dot, a query, a path, a leading digit, an empty segment, a trailing dot, a
// fragment and a space.
INSTANTIATE_TEST_SUITE_P(Cases, UnsafePackage,
                         ::testing::Values("", "single", "com.game&referrer=x", "com.game/../x",
                                           "1com.game", "com..game", "com.game.", "com.game#top",
                                           "com.ga me"));

// The counterpart to the refused ids: "a.b" shows that two segments of one letter are enough, and
// the last id that capitals are allowed and that digits and underscores may follow the first
// letter of a segment.
TEST_F(StoreShare, ValidPackageIdsPassWithDigitsAndUnderscores) {
  for (const char* id : {"a.b", "dev.studio.fps", "Com.Game_2.v3"}) {
    SdkTools::Download(id);
    EXPECT_EQ(Views().back(), StorePage(id)) << id;
  }
}

TEST_F(StoreShare, ShareSendsTheProductNameAndTheStorePageThroughTheChooser) {
  SdkTools::ShareOther("com.other.game");
  const auto& share = Intents::Instance().log().records().back();
  EXPECT_EQ(share.kind, "share");
  EXPECT_EQ(share.name, "Share Games");
  const std::string product = engine::Application::productName();
  EXPECT_EQ(share.data.value("subject", ""), product);
  // Only the scheme, the fixed wording and the tail of the address are compared, so the host may
  // change without breaking this test.
  const std::string text = share.data.value("text", "");
  EXPECT_TRUE(text.starts_with(product + " Great Game. Download Url https://")) << text;
  EXPECT_TRUE(text.ends_with("/store/apps/details?id=com.other.game")) << text;
}

// The store page is a service setting; one that is not https is never put in a shared text.
TEST_F(StoreShare, TheSharedStorePageComesFromTheServiceSettings) {
  services::ServiceSettings settings = services::ServiceSettings::Current();
  settings.storeWebDetailsUrl = "https://shop.test/app?id=";
  services::ServiceSettings::Install(settings);
  SdkTools::ShareOther("com.other.game");
  const std::string text = Intents::Instance().log().records().back().data.value("text", "");
  EXPECT_TRUE(text.ends_with(" Download Url https://shop.test/app?id=com.other.game")) << text;

  settings.storeWebDetailsUrl = "http://shop.test/app?id=";
  services::ServiceSettings::Install(settings);
  SdkTools::ShareOther("com.other.game");
  // Still one share, the one sent with the https setting: the second call logs the bad setting and
  // sends nothing.
  EXPECT_EQ(Intents::Instance().log().Names("share").size(), 1u);
  EXPECT_TRUE(Logged("the store page setting is not https: \"http://shop.test/app?id=\""));
}

// The first call relies on no publish name having been set yet, which leaves the search ending in
// "pub:". The second shows that the name is appended as it is, with its space unescaped.
TEST_F(StoreShare, MoreGamesSearchesThePublisherEvenWithoutAName) {
  SdkTools::MoreGame();
  EXPECT_EQ(engine::Application::openedURLs().back(), "market://search?q=pub:");
  HxSDK::Config::SDKConfig::Instance().SetPublishName("Hx Studio");
  SdkTools::MoreGame();
  EXPECT_EQ(engine::Application::openedURLs().back(), "market://search?q=pub:Hx Studio");
}

// A scripted review: the outcomes of its two stages, the service calls that must follow and
// whether the store page has to open in its place.
struct ReviewCase {
  const char* name;
  TaskOutcome request;
  TaskOutcome launch;
  std::vector<std::string> calls;
  bool opensStore;
};

class Rating : public StoreShare, public ::testing::WithParamInterface<ReviewCase> {};

TEST_P(Rating, AFailedReviewOpensTheStorePageOnce) {
  // The script is read in call order, request first and launch second. When the request faults,
  // the launch is never called and its scripted outcome goes unused.
  ReviewService::Instance().script = {GetParam().request, GetParam().launch};
  SdkTools::Rate(engine::Application::identifier());
  Step(10);
  EXPECT_EQ(ReviewCalls(), GetParam().calls);
  // Comparing whole lists, not just the last view, is what proves that the page opens once after a
  // failure and not at all after a finished review.
  const std::vector<std::string> store{StorePage(engine::Application::identifier())};
  EXPECT_EQ(Views(), GetParam().opensStore ? store : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Cases, Rating,
                         ::testing::Values(ReviewCase{"Reviewed",
                                                      TaskOutcome::Completed,
                                                      TaskOutcome::Completed,
                                                      {"RequestReviewFlow", "LaunchReviewFlow"},
                                                      false},
                                           ReviewCase{"ServiceUnavailable",
                                                      TaskOutcome::Faulted,
                                                      TaskOutcome::Completed,
                                                      {"RequestReviewFlow"},
                                                      true},
                                           ReviewCase{"LaunchFailed",
                                                      TaskOutcome::Completed,
                                                      TaskOutcome::Faulted,
                                                      {"RequestReviewFlow", "LaunchReviewFlow"},
                                                      true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A finished review is not remembered: the second rating repeats both stages and does not reuse
// the first request's result. The frames between them let the first review finish.
TEST_F(StoreShare, EachRatingAsksTheReviewServiceAnew) {
  SdkTools::Rate("com.other.game");
  Step(10);
  SdkTools::Rate("com.other.game");
  Step(10);
  EXPECT_EQ(ReviewCalls(), (std::vector<std::string>{"RequestReviewFlow", "LaunchReviewFlow",
                                                     "RequestReviewFlow", "LaunchReviewFlow"}));
}

// The limit itself does not count: 1600 / 1000 is exactly 1.6 and no phone, while 1610 / 1000 is
// 1.61 and one.
TEST_F(StoreShare, APhoneIsWiderThanSixteenToTen) {
  engine::Screen::SetResolution(1600, 1000);
  EXPECT_FALSE(SdkTools::IsPhone());
  engine::Screen::SetResolution(1610, 1000);
  EXPECT_TRUE(SdkTools::IsPhone());
}

}  // namespace
