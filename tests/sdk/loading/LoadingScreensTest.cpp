/*
 * Checks the timing of two loading screens: the SdkLoading overlay, which counts down in real time
 * and then gives up, and OpenAppLoading, whose bar fills in game time. Tests show a screen, step
 * frames to just before and just after each limit, and read its text, bar or visibility through
 * the static instance. That instance outlives the closing of its screen, so it can still be asked
 * afterwards.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "sdk/loading/OpenAppLoading.h"
#include "sdk/loading/SdkLoading.h"
#include "support/GameTest.h"

using HxSDK::OpenAppLoading;
using HxSDK::SdkLoading;

namespace {

class LoadingScreens : public GameTest {
 protected:
  static constexpr int kFramesPerSecond = 60;
  // Adding 0.5 rounds to the nearest frame, so a product such as 293.9999 gives 294 frames and not
  // 293.
  void Seconds(float seconds) { Step(static_cast<int>(seconds * kFramesPerSecond + 0.5f)); }
  static std::string Text() { return SdkLoading::Instance()->txtLoading->text; }
  static float Bar() { return OpenAppLoading::Instance()->m_Slider->value(); }
  static bool LoadingUp() { return OpenAppLoading::Instance()->gameObject().activeSelf(); }
  // Counts calls of the overlay's callback, which a tap sets off as well as a real time-out.
  int timeOuts = 0;
};

TEST_F(LoadingScreens, TheOverlayShowsItsHintAtZeroAndGivesUpTwoSecondsLaterOnce) {
  engine::Time::SetTimeScale(0.0f);  // real time: a paused game does not hold the overlay
  SdkLoading::Show("No ad right now", 5.0f, [this] { ++timeOuts; });
  EXPECT_FALSE(SdkLoading::IsHide());
  Seconds(4.9f);
  EXPECT_EQ(Text(), "Loading...");
  Seconds(0.2f);
  EXPECT_EQ(Text(), "No ad right now");
  // Now at 6.9 s: the countdown ended at 5 s and the hint stays up until 7 s, so the callback is
  // still due.
  Seconds(1.8f);
  EXPECT_EQ(timeOuts, 0);
  Seconds(0.2f);
  EXPECT_EQ(timeOuts, 1);
  EXPECT_TRUE(SdkLoading::Instance()->IsTimeOut());
  EXPECT_TRUE(SdkLoading::IsHide());
  // Hiding an overlay that has already given up must not call back a second time.
  SdkLoading::Instance()->ClickHide();
  Seconds(3);
  EXPECT_EQ(timeOuts, 1);
}

TEST_F(LoadingScreens, WithoutAHintTheTextStaysLoading) {
  SdkLoading::Show(std::nullopt, 1.0f, nullptr);
  // Two seconds lie between the end of the countdown at 1 s and giving up at 3 s, when a hint
  // would be showing.
  Seconds(2);
  EXPECT_EQ(Text(), "Loading...");
}

TEST_F(LoadingScreens, ATapCountsOnlyAfterTheCountdownAndIsNoTimeOut) {
  SdkLoading::Show(std::nullopt, 5.0f, [this] { ++timeOuts; });
  Seconds(1);
  SdkLoading::Instance()->tapArea->onClick.Invoke();
  EXPECT_FALSE(SdkLoading::IsHide());
  // At 6 s the countdown is over but the overlay has not yet given up, so this tap closes it. The
  // callback runs as for a time-out, and only IsTimeOut tells the two apart.
  Seconds(5);
  SdkLoading::Instance()->tapArea->onClick.Invoke();
  EXPECT_TRUE(SdkLoading::IsHide());
  EXPECT_EQ(timeOuts, 1);
  EXPECT_FALSE(SdkLoading::Instance()->IsTimeOut());
}

TEST_F(LoadingScreens, HidingBeforeTheEndCallsNothing) {
  SdkLoading::Show(std::nullopt, 5.0f, [this] { ++timeOuts; });
  Seconds(2);
  SdkLoading::Hide();
  // Runs well past the 7 s at which the overlay would have given up, to show that hiding cancels
  // the callback.
  Seconds(10);
  EXPECT_EQ(timeOuts, 0);
  EXPECT_TRUE(SdkLoading::IsHide());
}

TEST_F(LoadingScreens, TheBarReachesItsMarkAtTwoSecondsAndClosesTheScreenWhenFull) {
  OpenAppLoading::Show(5.0f);
  Seconds(2);
  EXPECT_NEAR(Bar(), 0.95f, 0.01f);
  // The rest of the bar takes the remaining three seconds, so the screen is still up at 4.9 s and
  // closed at 5.1 s.
  Seconds(2.9f);
  EXPECT_TRUE(LoadingUp());
  Seconds(0.2f);
  EXPECT_FALSE(LoadingUp());
}

TEST_F(LoadingScreens, WithTheGameStoppedTheBarNeitherFillsNorCloses) {
  OpenAppLoading::Show(5.0f);
  engine::Time::SetTimeScale(0.0f);
  Seconds(10);
  EXPECT_TRUE(LoadingUp());
  EXPECT_LT(Bar(), 0.6f);
  // HideS closes the screen at once, without any game time passing.
  OpenAppLoading::Instance()->HideS();
  EXPECT_FALSE(LoadingUp());
}

// A total time of 2 s or less has no second stretch of the bar; the timed close ends it.
class ShortLoading : public LoadingScreens, public ::testing::WithParamInterface<float> {};

TEST_P(ShortLoading, WaitsAtItsMarkUntilTheTimedClose) {
  const float total = GetParam();
  OpenAppLoading::Show(total);
  // The timed close comes about half a second after the total: for 1 s the screen is up at 1.4 s
  // and closed at 1.6 s.
  Seconds(total + 0.4f);
  EXPECT_TRUE(LoadingUp());
  EXPECT_LE(Bar(), 0.95f);
  EXPECT_GE(Bar(), 0.5f);
  Seconds(0.2f);
  EXPECT_FALSE(LoadingUp());
}

// One value below the 2 s limit and the limit itself.
INSTANTIATE_TEST_SUITE_P(Times, ShortLoading, ::testing::Values(1.0f, 2.0f));

TEST_F(LoadingScreens, PortraitScreensGetTheTallForms) {
  // Set before either screen is shown, so that both choose their form for a portrait screen.
  engine::Screen::SetResolution(720, 1280);
  SdkLoading::Show(std::nullopt, 5.0f, nullptr);
  OpenAppLoading::Show(5.0f);
  EXPECT_EQ(SdkLoading::Instance()
                ->txtLoading->gameObject()
                .GetComponent<engine::RectTransform>()
                ->sizeDelta()
                .x,
            640.0f);
  EXPECT_EQ(OpenAppLoading::Instance()
                ->m_Slider->gameObject()
                .GetComponent<engine::RectTransform>()
                ->sizeDelta()
                .x,
            560.0f);
}

}  // namespace
