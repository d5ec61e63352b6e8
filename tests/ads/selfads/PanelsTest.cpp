/*
 * Opens the self-promotion panels, banners and icons through SelfAdsMgr and checks their
 * countdowns, closing rules, reported states and layout. Many tests pass a Recorder, which appends
 * each reported AdState to heard, then find the panel with Shown, press its buttons through Click
 * and move frames with Step or Seconds. Some effects come inside the click and others a frame
 * later, so where a check stands relative to Step is part of what it proves. The anchor presets
 * and the draw of the reward count are checked directly, without a panel.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ads/AdMgr.h"
#include "ads/selfads/AnchorExtensions.h"
#include "ads/selfads/IconAni.h"
#include "ads/selfads/SelfAdsCanvas.h"
#include "ads/selfads/SelfAdsTest.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Lifetime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/SDKImp.h"
#include "sdk/SDKMgr.h"
#include "sdk/config/SDKConfig.h"

using HxSDK::Ad::AdState;
using HxSDK::SelfAds::AnchorExtensions;
using HxSDK::SelfAds::AnchorPresets;
using HxSDK::SelfAds::FullCenterSelfAdsPanel;
using HxSDK::SelfAds::FullSelfAdsPanel;
using HxSDK::SelfAds::MoreSelfAdsPanel;
using HxSDK::SelfAds::SdkSelfAds;

namespace {

class SelfAdsPanels : public SelfAdsTest {
 protected:
  // The callback holds a pointer to the fixture and appends in order of arrival, so heard.back()
  // is the latest state and several shows in one test share the list.
  SelfAdsMgr::ActionAdState Recorder() {
    return [this](AdState state) { heard.push_back(state); };
  }
  int Heard(AdState state) const {
    return static_cast<int>(std::count(heard.begin(), heard.end(), state));
  }
  // Hidden panels are skipped: a closed panel is not found until it is shown again, while a Ref
  // taken earlier stays usable.
  template <class Panel>
  static engine::Ref<Panel> Shown() {
    return engine::FindObjectOfType<Panel>(false);
  }
  // Clicks a button through its own listeners, as a tap would.
  static void Click(engine::Component& panel, std::string_view path) {
    const auto button = panel.transform().Find(path);
    ASSERT_TRUE(button) << path;
    // Invoke goes straight to the listeners, so visibility has to be checked by hand. A cover over
    // the button is not noticed: BtnClose can be clicked in the very first frame. A failed ASSERT
    // leaves only this helper, and the test goes on.
    ASSERT_TRUE(button->gameObject().activeInHierarchy()) << path;
    button->gameObject().GetComponent<engine::Button>()->onClick.Invoke();
  }
  // A missing part counts as inactive, so false does not tell a hidden part from a wrong path.
  static bool Active(engine::Component& panel, std::string_view path) {
    const auto part = panel.transform().Find(path);
    return part && part->gameObject().activeInHierarchy();
  }
  // One Step is a sixtieth of a second: 2 s become 120 frames. Rounding keeps a product a hair
  // under a whole number from losing a frame.
  void Seconds(float seconds) { Step(static_cast<int>(std::lround(seconds * 60.0f))); }

  std::vector<AdState> heard;
};

struct CountDownCase {
  int r;
  float seconds;
};

// The count is a static function of one number, so these cases need neither the SDK nor a scene.
class RewardCountDown : public ::testing::TestWithParam<CountDownCase> {};

TEST_P(RewardCountDown, FollowsTheDraw) {
  EXPECT_EQ(FullSelfAdsPanel::RewardCountDownFor(GetParam().r), GetParam().seconds);
}

// The cases sit on the edges of the bands: 0 to 14 gives 15 s, 15 to 29 gives 20 s, and 30 up to
// 99 gives 30 s.
INSTANTIATE_TEST_SUITE_P(Cases, RewardCountDown,
                         ::testing::Values(CountDownCase{0, 15}, CountDownCase{14, 15},
                                           CountDownCase{15, 20}, CountDownCase{29, 20},
                                           CountDownCase{30, 30}, CountDownCase{99, 30}));

// The rewarded form holds the game still; run out and closed, it pays at once, reports the
// close at once and the reward a frame later, and gives the game its time back.
TEST_F(SelfAdsPanels, ARewardedPanelRunOutPaysThenReportsCloseAndReward) {
  // Starting from 0.5 instead of the usual 1 tells restoring the earlier scale from merely setting
  // it to 1.
  engine::Time::SetTimeScale(0.5f);
  int paid = 0;
  SelfAdsMgr::Instance()->ShowRewardSelfAds(
      Recorder(), [&] { ++paid; }, {}, 10.0f);
  const auto panel = Shown<FullSelfAdsPanel>();
  ASSERT_TRUE(panel);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
  EXPECT_EQ(Heard(AdState::OnAdDidRecordImpression), 1);
  EXPECT_TRUE(panel->ImageSelfAd1() && panel->ImageSelfAd2() && panel->IconSelfAd2());
  const float length = panel->MaxCountDown();
  EXPECT_TRUE(length == 15.0f || length == 20.0f || length == 30.0f);
  // A second rewarded show while this one is up changes nothing.
  SelfAdsMgr::Instance()->ShowRewardSelfAds(
      Recorder(), [&] { paid += 100; }, {}, 10.0f);
  // An ignored show leaves the count and the impressions alone; its payment of 100 would also
  // break the check of paid below.
  EXPECT_EQ(panel->MaxCountDown(), length);
  EXPECT_EQ(Heard(AdState::OnAdDidRecordImpression), 1);

  // A count of 15 takes 906 frames here. The time scale is 0, so the count must run on unscaled
  // time.
  Seconds(length + 0.1f);
  EXPECT_FALSE(Active(*panel, "ImgCountDown"));
  Click(*panel, "BtnClose");
  // No Step lies between the click and these checks: the payment and the close state happen inside
  // the click.
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(heard.back(), AdState::OnAdClosed);
  EXPECT_EQ(Heard(AdState::OnAdReward), 0);
  Step();
  EXPECT_EQ(heard.back(), AdState::OnAdReward);
  EXPECT_EQ(engine::Time::timeScale(), 0.5f);
  EXPECT_FALSE(panel->gameObject().activeSelf());
  EXPECT_FALSE(panel->transform().parent()->gameObject().activeSelf()) << "the canvas hides too";
}

// Closing early asks first; while it asks the count stands still; resuming goes on from there;
// closing from the question pays nothing.
TEST_F(SelfAdsPanels, ClosingARewardedPanelEarlyAsksAndPaysNothing) {
  int paid = 0;
  SelfAdsMgr::Instance()->ShowRewardSelfAds(
      Recorder(), [&] { ++paid; }, {}, 10.0f);
  const auto panel = Shown<FullSelfAdsPanel>();
  // The shortest count is 15 s, so 2 s is early whatever was drawn.
  Seconds(2.0f);
  Click(*panel, "BtnClose");
  ASSERT_TRUE(Active(*panel, "ImgConfirmWindow"));
  const float left = panel->CountDown();
  Seconds(3.0f);
  EXPECT_EQ(panel->CountDown(), left);
  Click(*panel, "ImgConfirmWindow/ImgBg/BtnResume");
  Seconds(1.0f);
  EXPECT_NEAR(panel->CountDown(), left - 1.0f, 0.05f);
  Click(*panel, "BtnClose");
  Click(*panel, "ImgConfirmWindow/ImgBg/BtnClose");
  // A reward would be reported one frame after the close, so two frames are enough to show that
  // none comes.
  Step(2);
  EXPECT_EQ(paid, 0);
  EXPECT_EQ(Heard(AdState::OnAdClosed), 1);
  EXPECT_EQ(Heard(AdState::OnAdReward), 0);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// The wait before the click in seconds, and how many OnAdReward states must follow.
struct InterstitialClose {
  const char* name;
  float after;
  int rewards;
};

class InterstitialForm : public SelfAdsPanels,
                         public ::testing::WithParamInterface<InterstitialClose> {};

// The interstitial form closes at any time; only a close after its 5 s also reports a reward.
TEST_P(InterstitialForm, ClosesAtOnceAndReportsARewardOnlyAfterItsCount) {
  SelfAdsMgr::Instance()->ShowFullSelfAds(Recorder(), {}, 10.0f);
  const auto panel = Shown<FullSelfAdsPanel>();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->MaxCountDown(), 5.0f);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  // 2 s are 120 frames, inside the count of 5 s; 5.2 s are 312 frames, 12 past it.
  Seconds(GetParam().after);
  Click(*panel, "BtnClose");
  EXPECT_EQ(heard.back(), AdState::OnAdClosed);
  Step();
  EXPECT_EQ(Heard(AdState::OnAdReward), GetParam().rewards);
}

INSTANTIATE_TEST_SUITE_P(Cases, InterstitialForm,
                         ::testing::Values(InterstitialClose{"Early", 2.0f, 0},
                                           InterstitialClose{"AfterTheCount", 5.2f, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelfAdsPanels, TheCloseButtonIsCoveredForTheFirstTenthOfASecondOnly) {
  SelfAdsMgr::Instance()->ShowFullSelfAds(Recorder(), {}, 10.0f);
  const auto panel = Shown<FullSelfAdsPanel>();
  EXPECT_TRUE(Active(*panel, "CloseDisable"));
  // Three frames make 0.05 s, still covered; four more make about 0.117 s, past the tenth.
  Step(3);
  EXPECT_TRUE(Active(*panel, "CloseDisable"));
  Step(4);
  EXPECT_FALSE(Active(*panel, "CloseDisable"));
}

// A click on a game reports the click and opens that game's store page; the icon moves on to
// a new pick every refresh time.
TEST_F(SelfAdsPanels, AGameClickOpensItsStorePage) {
  // Naming the package makes the first slot's game known, so the click below has a certain target.
  SelfAdsMgr::Instance()->ShowFullSelfAds(Recorder(), {"dev.studio.skydrift"}, 1.0f);
  const auto panel = Shown<FullSelfAdsPanel>();
  ASSERT_EQ(panel->ImageSelfAd1()->Name, "Sky Drift");
  Click(*panel, "ImgBg/BtnGame1");
  EXPECT_EQ(Heard(AdState::OnAdClick), 1);
  EXPECT_TRUE(StoreOpened("dev.studio.skydrift"));
  const auto icon = panel->transform().Find("BtnSelfAd/ImgIcon");
  // No frame has passed since the show, so the icon still has its first pick despite the refresh
  // time of 1 s.
  EXPECT_EQ(icon->gameObject().GetComponent<engine::Image>()->sprite->name, "IconSkyDrift");
}

TEST_F(SelfAdsPanels, TheCentredPanelShowsOneGameWithOneStoreBadge) {
  SelfAdsMgr::Instance()->ShowFullCenterSelfAds(Recorder(), {"dev.studio.tankarena"}, 60.0f);
  const auto panel = Shown<FullCenterSelfAdsPanel>();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->ShownSelfAd()->Name, "Tank Arena");
  EXPECT_EQ(
      panel->transform().Find("BtnGame1/TxtName")->gameObject().GetComponent<engine::Text>()->text,
      "Tank Arena");
  EXPECT_TRUE(Active(*panel, "BtnGame1/ImgGooglePlay"));
  EXPECT_FALSE(Active(*panel, "BtnGame1/ImgAppStore"));
  EXPECT_EQ(Heard(AdState::OnAdDidRecordImpression), 1);
  Click(*panel, "BtnClose");
  EXPECT_EQ(heard.back(), AdState::OnAdClosed);
  EXPECT_FALSE(panel->gameObject().activeInHierarchy());
}

// A banner on screen steps aside while the centred panel is up and comes back when it closes.
TEST_F(SelfAdsPanels, TheCentredPanelHidesTheShownBannerUntilItCloses) {
  auto& config = HxSDK::Config::SDKConfig::Instance();
  config.Setr_BannerID1("banner-one");
  config.Sett_BannerID1("banner-one");
  saved->SetInt("ChooseLanguage", 1);
  saved->SetInt("ChooseCY", 1);
  HxSDK::SDKMgr::Instance()->InitSDK(std::make_shared<SDKImp>(), config, [] {});
  Advance(5.0f);
  HxSDK::SDKMgr::Instance()->ShowBanner("top");
  Advance(3.0f);
  // Looks the view up afresh at each call and counts a missing one as not shown.
  const auto shown = [] {
    const auto view = network().banners().find({services::AdFormat::Banner, "banner-one"});
    return view != network().banners().end() && view->second.shown;
  };
  // Without a banner on screen first, the check after the panel opens would pass for nothing.
  ASSERT_TRUE(shown());
  SelfAdsMgr::Instance()->ShowFullCenterSelfAds(Recorder(), {}, 60.0f);
  EXPECT_FALSE(shown());
  Click(*Shown<FullCenterSelfAdsPanel>(), "BtnClose");
  // Hiding is checked at once, but the return gets half a second.
  Advance(0.5f);
  EXPECT_TRUE(shown());
  EXPECT_EQ(heard.back(), AdState::OnAdClosed);
}

// The more-games panel opens a game's centred panel over itself; its exit silences the game at
// once and leaves 2 s of real time later, also while the game is paused.
TEST_F(SelfAdsPanels, TheMoreGamesExitStopsTheSoundAndQuitsTwoSecondsLater) {
  // The exit needs a listener to silence, so the scene gets a main camera that carries one.
  const auto cameraObject = engine::SceneObject::Create("Main Camera");
  cameraObject->tag = "MainCamera";
  cameraObject->AddComponent<engine::Camera>();
  const auto listener = cameraObject->AddComponent<engine::AudioListener>();
  SelfAdsMgr::Instance()->ShowMoreSelfAd(true, {}, 10.0f);
  const auto panel = Shown<MoreSelfAdsPanel>();
  ASSERT_TRUE(panel);
  Click(*panel, "ImgBg/BtnGame2");
  const auto centred = Shown<FullCenterSelfAdsPanel>();
  ASSERT_TRUE(centred);
  EXPECT_EQ(centred->ShownSelfAd(), panel->ImageSelfAd2());
  EXPECT_TRUE(panel->gameObject().activeInHierarchy()) << "stays open under the centred panel";
  Click(*centred, "BtnClose");

  // At time scale 0 a wait on scaled time would never end. The checks at 1.9 s and 2.1 s enclose
  // the 2 s of real time.
  engine::Time::SetTimeScale(0.0f);
  Click(*panel, "ImgBg/BtnExit");
  EXPECT_FALSE(listener->enabled());
  Seconds(1.9f);
  EXPECT_FALSE(engine::Application::isQuitting());
  Seconds(0.2f);
  EXPECT_TRUE(engine::Application::isQuitting());
}

TEST_F(SelfAdsPanels, TheMoreGamesExitShowsOnlyWhenAsked) {
  SelfAdsMgr::Instance()->ShowMoreSelfAd(false, {}, 10.0f);
  const auto panel = Shown<MoreSelfAdsPanel>();
  EXPECT_FALSE(Active(*panel, "ImgBg/BtnExit"));
  Click(*panel, "BtnClose");
  EXPECT_FALSE(panel->gameObject().activeInHierarchy());
  // The flag applies to each show anew: the same panel object now has its exit.
  SelfAdsMgr::Instance()->ShowMoreSelfAd(true, {}, 10.0f);
  EXPECT_EQ(Shown<MoreSelfAdsPanel>(), panel) << "made once, then reused";
  EXPECT_TRUE(Active(*panel, "ImgBg/BtnExit"));
}

TEST_F(SelfAdsPanels, EachOrientationHasItsOwnPanel) {
  SelfAdsMgr::Instance()->ShowFullSelfAds(nullptr, {}, 10.0f);
  const auto wide = Shown<FullSelfAdsPanel>();
  EXPECT_EQ(wide->gameObject().name, "FullSelfAdsPanelHorizontal");
  // Closed first, so that Shown can find only the panel of the new orientation.
  Click(*wide, "BtnClose");
  engine::Screen::SetResolution(720, 1280);
  SelfAdsMgr::Instance()->ShowFullSelfAds(nullptr, {}, 10.0f);
  const auto tall = Shown<FullSelfAdsPanel>();
  EXPECT_EQ(tall->gameObject().name, "FullSelfAdsPanelVertical");
  // The wide panel still exists, hidden, beside the tall one.
  EXPECT_TRUE(wide);
}

// A canvas copy without its panel is logged and destroyed, not left behind.
TEST_F(SelfAdsPanels, ACanvasWithoutItsPanelIsDestroyed) {
  // UseBuiltIn comes first because it creates the folder the layout is written to and points the
  // resources there.
  UseBuiltIn(Document(1, {{"A", "dev.studio.a", "1"}}));
  // The stream is a temporary, closed at the end of the statement, so the layout is on disk before
  // the show reads it. Its one child is named Elsewhere, so the expected panel is not found.
  std::ofstream(tempDir() / "Resources" / "SelfAds" / "FullAdsCanvasH.layout")
      << "SelfAdsCanvas Panel +Canvas\n  Elsewhere Rect\n";
  SelfAdsMgr::Instance()->ShowFullSelfAds(Recorder(), {}, 10.0f);
  EXPECT_TRUE(ErrorLogged("SelfAds: No FullSelfAdsPanelHorizontal In SelfAdsCanvas"));
  // The destruction is checked a frame later. The search then includes inactive objects, so a
  // merely hidden canvas would be caught.
  Step();
  EXPECT_FALSE(engine::FindObjectOfType<HxSDK::SelfAds::SelfAdsCanvas>(true));
  EXPECT_TRUE(heard.empty());
}

TEST_F(SelfAdsPanels, APlacedBannerShowsItsFirstGameInTheFirstFrameAndHangsAtTheTop) {
  const auto parent = engine::SceneObject::Create("Host");
  parent->AddComponent<engine::RectTransform>();
  const auto banner = SelfAdsMgr::Instance()->ShowSelfAdBanner(
      Recorder(), parent->transform(), SdkSelfAds::BannerPosition::TOP,
      SdkSelfAds::BannerSize::Banner, engine::Vector3::one(), {"dev.studio.zombieharbor"}, 30.0f);
  ASSERT_TRUE(banner);
  EXPECT_EQ(Heard(AdState::OnAdDidRecordImpression), 1);
  const auto rect = banner->gameObject().GetComponent<engine::RectTransform>();
  // Pivot and both anchors at (0.5, 1) with an offset of 0 lay the banner's top edge, centred, on
  // the host's top edge.
  EXPECT_EQ(rect->pivot(), engine::Vector2(0.5f, 1.0f));
  EXPECT_EQ(rect->anchorMin(), engine::Vector2(0.5f, 1.0f));
  EXPECT_EQ(rect->anchorMax(), engine::Vector2(0.5f, 1.0f));
  EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(0.0f, 0.0f));
  Step();
  ASSERT_TRUE(banner->ShownSelfAd());
  EXPECT_EQ(banner->transform().Find("TxtName")->gameObject().GetComponent<engine::Text>()->text,
            "Zombie Harbor");
  banner->gameObject().GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_EQ(Heard(AdState::OnAdClick), 1);
  EXPECT_TRUE(StoreOpened("dev.studio.zombieharbor"));
}

TEST_F(SelfAdsPanels, BannersOnTheOwnCanvasShareOneHost) {
  const auto first = SelfAdsMgr::Instance()->ShowBannerSelfAdCanvas(
      nullptr, SdkSelfAds::BannerPosition::BOTTOM, SdkSelfAds::BannerSize::Banner, {}, 10.0f);
  const auto second = SelfAdsMgr::Instance()->ShowBannerSelfAdCanvas(
      nullptr, SdkSelfAds::BannerPosition::CENTER, SdkSelfAds::BannerSize::MediumRectangle, {},
      10.0f);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->transform().parent(), second->transform().parent());
  EXPECT_EQ(first->transform().parent()->gameObject().name, "Panel");
}

TEST_F(SelfAdsPanels, IconsAndBannersArePlacedOnlyWhileAdsAreOn) {
  const auto parent = engine::SceneObject::Create("Host");
  parent->AddComponent<engine::RectTransform>();
  HxSDK::Ad::AdMgr::Instance()->SetRemoveAds();
  // With ads removed the placing calls return an empty Ref, which callers must expect.
  EXPECT_FALSE(SelfAdsMgr::Instance()->ShowSelfAdIcon(
      AnchorPresets::TopLeft, {100, -100}, parent->transform(), engine::Vector3::one(), {}, 10.0f));
  EXPECT_FALSE(SelfAdsMgr::Instance()->ShowSelfAdBanner(
      nullptr, parent->transform(), SdkSelfAds::BannerPosition::TOP, SdkSelfAds::BannerSize::Banner,
      engine::Vector3::one(), {}, 10.0f));
  SelfAdsMgr::Instance()->ShowFullSelfAds(nullptr, {}, 10.0f);
  EXPECT_TRUE(Shown<FullSelfAdsPanel>()) << "the panels open regardless";
}

// The icon breathes down to 0.92 at half a second and back, on unscaled time.
TEST_F(SelfAdsPanels, AnIconPulsesWhileTheGameIsPaused) {
  const auto parent = engine::SceneObject::Create("Host");
  parent->AddComponent<engine::RectTransform>();
  // The scale of 2 is the base the pulse multiplies, so the low point is 2 x 0.92 = 1.84. The
  // offset's fractions are dropped: rounding would turn 200.7 into 201.
  const auto icon = SelfAdsMgr::Instance()->ShowSelfAdIcon(
      AnchorPresets::BottomLeft, {200.7f, 200.2f}, parent->transform(),
      engine::Vector3(2.0f, 2.0f, 2.0f), {}, 10.0f);
  ASSERT_TRUE(icon);
  const auto rect = icon->gameObject().GetComponent<engine::RectTransform>();
  EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(200.0f, 200.0f)) << "truncated";
  EXPECT_EQ(rect->anchorMin(), engine::Vector2(0.0f, 0.0f));
  engine::Time::SetTimeScale(0.0f);
  // One starting frame and 30 more reach the low point at 0.5 s; the next 30 return to full size
  // at 1 s.
  Step(31);  // the first frame starts the loop at 0
  EXPECT_NEAR(icon->transform().localScale().x, 2.0f * 0.92f, 0.01f);
  Step(30);
  EXPECT_NEAR(icon->transform().localScale().x, 2.0f, 0.01f);
}

struct AnchorCase {
  AnchorPresets preset;
  engine::Vector2 min;
  engine::Vector2 max;
};

class Anchors : public SelfAdsPanels, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(Anchors, SetThePositionThenThePresetsAnchors) {
  const auto object = engine::SceneObject::Create("Rect");
  const auto rect = object->AddComponent<engine::RectTransform>();
  // Anchors of 0.3 match none of the values the other presets set, so a preset that did nothing
  // would be noticed. BottomStretch is expected to leave them as they were and to change the
  // position alone.
  rect->SetAnchors({0.3f, 0.3f}, {0.3f, 0.3f});
  AnchorExtensions::SetAnchor(*rect, GetParam().preset, 10, 20);
  EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(10.0f, 20.0f));
  EXPECT_EQ(rect->anchorMin(), GetParam().min);
  EXPECT_EQ(rect->anchorMax(), GetParam().max);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Anchors,
    ::testing::Values(AnchorCase{AnchorPresets::StretchAll, {0, 0}, {1, 1}},
                      AnchorCase{AnchorPresets::TopCenter, {0.5f, 1}, {0.5f, 1}},
                      AnchorCase{AnchorPresets::VertStretchRight, {1, 0}, {1, 1}},
                      AnchorCase{AnchorPresets::HorStretchBottom, {0, 0}, {1, 0}},
                      AnchorCase{AnchorPresets::BottomStretch, {0.3f, 0.3f}, {0.3f, 0.3f}}));

}  // namespace
