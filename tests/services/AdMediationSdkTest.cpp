/*
 * Drives the simulated ad network frame by frame and compares what its listeners heard, in order,
 * with the expected story. A test scripts how the coming loads answer, calls Load and Show, then
 * steps enough frames for the latency to pass. Listeners are called on the worker, so their texts
 * go through a locked list that is read only once the worker is idle. The later tests turn to what
 * is on screen, matching the banner rectangles the network reports, counted from the top left,
 * with the objects drawn for them.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/platform/ShippedFiles.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/AdMediationSdk.h"
#include "services/AdNetworkSettings.h"
#include "services/Worker.h"
#include "support/EngineTest.h"

namespace {

using services::AdFormat;
using services::AdLoadStep;
using services::AdMediationSdk;
using services::AdNetworkSettings;

// What the listeners heard, from whichever thread they were called on.
struct Heard {
  // The flag can only fall, so a single call on the main thread is enough to fail the check on it
  // later.
  void Add(std::string what) {
    std::lock_guard guard(lock);
    if (std::this_thread::get_id() == main) offMainThread = false;
    texts.push_back(std::move(what));
  }
  std::vector<std::string> Texts() {
    // The wait must come before the lock. Waiting with the lock held would block a listener inside
    // Add, and the worker would never become idle.
    services::Worker::WaitIdle();
    std::lock_guard guard(lock);
    return texts;
  }

  std::mutex lock;
  std::vector<std::string> texts;
  // Taken when the object is built, so it must be built on the thread that steps the frames.
  std::thread::id main = std::this_thread::get_id();
  bool offMainThread = true;
};

class Network : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    AdNetworkSettings settings;
    settings.fallback.latencySeconds = 1.0f;
    // With a fill rate of 0, a load without a script fails after one second, so each fill in these
    // tests comes from a script. The failure texts are used in turn, "No Fill" first and then
    // "Network Error".
    settings.fallback.fillRate = 0.0f;
    settings.fallback.failures = {"No Fill", "Network Error"};
    AdNetworkSettings::Install(settings);
    Listen(AdFormat::Interstitial);
    Listen(AdFormat::Rewarded);
  }

  // Each event adds one short text to the shared list, so a test can compare the order across
  // different events. Only the two full-screen formats are listened to, so banners add nothing.
  void Listen(AdFormat format) {
    AdMediationSdk::Events& on = network().On(format);
    on.loaded.push_back([this](const std::string& id, const auto&) { heard.Add("loaded " + id); });
    on.loadFailed.push_back([this](const std::string& id, const auto& e) {
      heard.Add("failed " + id + " " + e.message);
    });
    on.displayed.push_back(
        [this](const std::string& id, const auto&) { heard.Add("shown " + id); });
    on.displayFailed.push_back(
        [this](const std::string& id, const auto&) { heard.Add("not shown " + id); });
    on.revenuePaid.push_back([this](const std::string& id, const auto& info) {
      heard.Add("paid " + id + " " + info.adFormat);
    });
    on.rewardReceived.push_back(
        [this](const std::string& id, const auto&) { heard.Add("reward " + id); });
    on.hidden.push_back([this](const std::string& id, const auto&) { heard.Add("closed " + id); });
  }

  void Seconds(float seconds) {
    // Sixty frames make a second and a fraction of a frame is dropped: 1.5 seconds are 90 steps.
    for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) Step();
  }

  static AdMediationSdk& network() { return AdMediationSdk::Instance(); }
  Heard heard;
};

TEST_F(Network, ScriptedLoadsAnswerInOrderOnTheWorkerAfterTheirLatencyThenTheSettingsApply) {
  // The fill needs two seconds, so nothing is heard after 1.5 and "loaded u" is there after 2.5.
  network().Script("u", {AdLoadStep::Fill(2.0f), AdLoadStep::Fail(0.5f, "Timeout")});
  network().Load(AdFormat::Interstitial, "u");
  Seconds(1.5f);
  EXPECT_TRUE(heard.Texts().empty());
  Seconds(1.0f);
  EXPECT_EQ(heard.Texts(), std::vector<std::string>{"loaded u"});
  EXPECT_TRUE(network().IsReady(AdFormat::Interstitial, "u"));
  // The first round uses up the script's second step, a failure after 0.5 seconds. The next two
  // find no script left and take the settings' failures after one second each. All fit in the 1.5
  // seconds stepped per round.
  for (int i = 0; i < 3; ++i) {
    network().Load(AdFormat::Interstitial, "u");
    Seconds(1.5f);
  }
  EXPECT_EQ(heard.Texts(),
            (std::vector<std::string>{"loaded u", "failed u Timeout", "failed u No Fill",
                                      "failed u Network Error"}));
  EXPECT_TRUE(heard.offMainThread);
  // The unit was ready after its first load, and the failed loads since then have taken that away.
  EXPECT_FALSE(network().IsReady(AdFormat::Interstitial, "u"));
}

TEST_F(Network, ARewardedAdPaysAtItsEndAndNotWhenClosedEarly) {
  network().Script("r", {AdLoadStep::Fill(0.1f), AdLoadStep::Fill(0.1f)});
  network().Load(AdFormat::Rewarded, "r");
  Seconds(0.5f);
  network().Show(AdFormat::Rewarded, "r");
  // Six seconds carry the ad past its end, so the reward comes before the closing.
  Seconds(6.0f);
  network().Load(AdFormat::Rewarded, "r");
  Seconds(0.5f);
  network().Show(AdFormat::Rewarded, "r");
  Seconds(1.0f);
  // Closed after one second, the ad has already paid its revenue on display but gives no reward.
  network().CloseShowing();
  // Showing used up the loaded ad, so another Show without a new Load is reported as not shown.
  network().Show(AdFormat::Rewarded, "r");
  Seconds(0.5f);
  EXPECT_EQ(heard.Texts(),
            (std::vector<std::string>{"loaded r", "shown r", "paid r REWARDED", "reward r",
                                      "closed r", "loaded r", "shown r", "paid r REWARDED",
                                      "closed r", "not shown r"}));
}

TEST_F(Network, TheKeyIsNeverRecordedAndTheStartIsReportedOnce) {
  // Atomic because the callback may run on the worker while the test thread reads the count.
  std::atomic<int> started = 0;
  network().OnInitialized([&] { ++started; });
  network().SetSdkKey("secret-key");
  network().Initialize();
  // The second call must not report the start again.
  network().Initialize();
  Seconds(2.0f);
  services::Worker::WaitIdle();
  EXPECT_EQ(started.load(), 1);
  EXPECT_TRUE(network().IsInitialized());
  // Each record's data is searched as one text, so the key would be found at any depth and under
  // any name.
  for (const auto& record : network().log().records())
    EXPECT_EQ(record.data.dump().find("secret-key"), std::string::npos);
}

TEST_F(Network, TheShippedSettingsNameTheGamesUnitsAndABadMemberChangesNothing) {
  const AdNetworkSettings shipped =
      AdNetworkSettings::Load(engine::ShippedFiles::Path("AdNetwork.json"));
  EXPECT_EQ(shipped.units.size(), 4u);
  EXPECT_LT(shipped.For("5c8b7e2a91d04f36").fillRate, 1.0f);
  // A fill rate of 2 is outside 0 to 1 and spoils the whole text. The valid InitSeconds of 3
  // beside it is dropped too, and the default stays.
  const AdNetworkSettings bad =
      AdNetworkSettings::Parse(R"({"InitSeconds": 3, "Default": {"FillRate": 2}})", "bad.json");
  EXPECT_FLOAT_EQ(bad.initSeconds, AdNetworkSettings{}.initSeconds);
  EXPECT_TRUE(log().Contains("bad.json: \"FillRate\" is not a share from 0 to 1"));
}

TEST_F(Network, WhatTheNetworkShowsIsDrawnOverTheGame) {
  network().CreateBanner(AdFormat::Banner, "b", 7);
  network().Script("b", {AdLoadStep::Fill(0.1f)});
  network().Load(AdFormat::Banner, "b");
  // The banner is asked to show while its load is still under way, and it must appear once the
  // load is filled.
  network().ShowBanner(AdFormat::Banner, "b");
  network().Script("r", {AdLoadStep::Fill(0.1f)});
  network().Load(AdFormat::Rewarded, "r");
  Seconds(0.5f);
  EXPECT_TRUE(engine::SceneObject::Find("Ad b"));
  network().Show(AdFormat::Rewarded, "r");
  Seconds(1.0f);
  const auto countdown = engine::SceneObject::Find("Countdown");
  ASSERT_TRUE(countdown);
  // One second of the ad has passed since Show, and the countdown has four left.
  EXPECT_EQ(countdown->GetComponent<engine::Text>()->text, "Reward in 4 s");
  network().CloseShowing();
  // The drawn objects leave the scene with the next frame, so a step is needed before looking for
  // them.
  Step();
  EXPECT_FALSE(engine::SceneObject::Find("FullScreenAd"));
  network().HideBanner(AdFormat::Banner, "b");
  Step();
  EXPECT_FALSE(engine::SceneObject::Find("Ad b"));
}

// A position code and the rectangle a banner must then take.
struct Placed {
  int position;
  engine::Rect layout;  // screen pixels from the top left, on a 1280 x 720 screen
};

class BannerPlaces : public Network, public ::testing::WithParamInterface<Placed> {};

TEST_P(BannerPlaces, ABannerStandsWhereItsPositionCodeSays) {
  network().CreateBanner(AdFormat::Banner, "b", GetParam().position);
  // The rectangle is known from creation on, with no load or show needed.
  const engine::Rect layout = network().GetBannerLayout(AdFormat::Banner, "b");
  EXPECT_EQ(layout.x, GetParam().layout.x);
  EXPECT_EQ(layout.y, GetParam().layout.y);
  EXPECT_EQ(layout.width, GetParam().layout.width);
  EXPECT_EQ(layout.height, GetParam().layout.height);
}

// A 640 x 90 banner is placed by the space left over. Code 7 is bottom centre, with x = (1280 -
// 640) / 2 = 320 and y = 720 - 90 = 630. Code 3 is the middle of the screen, with y = (720 - 90) /
// 2 = 315. The middle row runs centre, left, right for codes 3, 4 and 5, unlike the rows above and
// below.
INSTANTIATE_TEST_SUITE_P(
    Codes, BannerPlaces,
    ::testing::Values(Placed{0, {0, 0, 640, 90}}, Placed{1, {320, 0, 640, 90}},
                      Placed{2, {640, 0, 640, 90}}, Placed{3, {320, 315, 640, 90}},
                      Placed{4, {0, 315, 640, 90}}, Placed{5, {640, 315, 640, 90}},
                      Placed{6, {0, 630, 640, 90}}, Placed{7, {320, 630, 640, 90}},
                      Placed{8, {640, 630, 640, 90}}));

// A move to pixel coordinates and a new width take the banner there, and the drawn stand-in
// follows; the rectangle keeps its own size, grown with a larger screen.
TEST_F(Network, AMovedOrWidenedBannerIsDrawnWhereTheNetworkSaysItStands) {
  network().CreateBanner(AdFormat::Banner, "b", 7);
  network().Script("b", {AdLoadStep::Fill(0.0f)});
  network().Load(AdFormat::Banner, "b");
  network().ShowBanner(AdFormat::Banner, "b");
  Seconds(0.2f);
  const auto drawn = engine::SceneObject::Find("Ad b");
  ASSERT_TRUE(drawn);
  const auto rect = drawn->GetComponent<engine::RectTransform>();
  // The scene counts y upwards from the top edge and the network counts it downwards, so 630
  // becomes -630.
  EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(320.0f, -630.0f));

  // Pixel coordinates replace the position code, and the new width leaves the height at 90.
  network().UpdateBannerPosition(AdFormat::Banner, "b", 12, 34);
  network().SetBannerWidth(AdFormat::Banner, "b", 500);
  Step();
  const engine::Rect moved = network().GetBannerLayout(AdFormat::Banner, "b");
  EXPECT_EQ(moved.x, 12.0f);
  EXPECT_EQ(moved.y, 34.0f);
  EXPECT_EQ(moved.width, 500.0f);
  EXPECT_EQ(moved.height, 90.0f);
  // The reference was taken before the move, so this also shows that the same object is moved and
  // not drawn anew.
  EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(12.0f, -34.0f));
  EXPECT_EQ(rect->sizeDelta(), engine::Vector2(500.0f, 90.0f));

  // This screen is 1.5 times the earlier one. The rectangle of 540 x 450 sits at the middle right,
  // with x = 1920 - 540 = 1380 and y = (1080 - 450) / 2 = 315.
  engine::Screen::SetResolution(1920, 1080);
  network().CreateBanner(AdFormat::MRec, "m", 5);
  const engine::Rect rectangle = network().GetBannerLayout(AdFormat::MRec, "m");
  EXPECT_EQ(rectangle.width, 540.0f);
  EXPECT_EQ(rectangle.height, 450.0f);
  EXPECT_EQ(rectangle.x, 1380.0f);
  EXPECT_EQ(rectangle.y, 315.0f);
  // A unit that was never created gives a rectangle of zero width instead of failing.
  EXPECT_EQ(network().GetBannerLayout(AdFormat::MRec, "none").width, 0.0f);
}

}  // namespace
