#pragma once
#include "engine/core/Rect.h"

namespace engine {

// Values of Screen::sleepTimeout besides a number of seconds.
struct SleepTimeout {
  static constexpr int NeverSleep = -1;
  static constexpr int SystemSetting = -2;
};

// The game's drawing surface, in pixels; headless runs keep 1280x720 unless told otherwise.
class Screen {
 public:
  static int width();
  static int height();
  static bool fullScreen();
  // Also resets the safe area to the whole screen.
  static void SetResolution(int width, int height, bool fullScreen = true);

  // The part of the screen clear of notches and rounded corners.
  static Rect safeArea();
  static void SetSafeArea(Rect area);

  static int sleepTimeout();
  static void SetSleepTimeout(int value);
};

}  // namespace engine
