/*
 * Drives the screen's process-wide size, safe area and sleep timeout through their setters and
 * reads them back. A static state reset on both sides makes the defaults visible whatever ran
 * before.
 */
#include <gtest/gtest.h>

#include "engine/core/StaticState.h"
#include "engine/platform/Screen.h"

namespace {

using engine::Rect;
using engine::Screen;

TEST(Screen, StartsAt1280x720AndResolutionResetsTheSafeArea) {
  engine::StaticState::ResetAll();
  EXPECT_EQ(Screen::width(), 1280);
  EXPECT_EQ(Screen::height(), 720);
  EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1280, 720));

  Screen::SetSafeArea(Rect(44, 0, 1192, 720));
  EXPECT_EQ(Screen::safeArea(), Rect(44, 0, 1192, 720));
  // The inset area was measured for 1280x720, so a new resolution must replace it with the full
  // 2340x1080 rectangle.
  Screen::SetResolution(2340, 1080, false);
  EXPECT_EQ(Screen::width(), 2340);
  EXPECT_EQ(Screen::height(), 1080);
  EXPECT_FALSE(Screen::fullScreen());
  EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 2340, 1080));

  Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
  EXPECT_EQ(Screen::sleepTimeout(), -1);
  engine::StaticState::ResetAll();
  EXPECT_EQ(Screen::width(), 1280);
  EXPECT_EQ(Screen::sleepTimeout(), engine::SleepTimeout::SystemSetting);
}

}  // namespace
