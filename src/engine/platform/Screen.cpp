/*
 * Keeps the screen's size, mode, safe area and sleep setting as plain values that the setters
 * store and the getters return; nothing here talks to a display.
 */
#include "engine/platform/Screen.h"

#include "engine/core/StaticState.h"

namespace engine {

namespace {

struct ScreenState {
  int width = 1280;
  int height = 720;
  bool fullScreen = true;
  // Has to match the default width and height above.
  Rect safeArea{0.0f, 0.0f, 1280.0f, 720.0f};
  int sleepTimeout = SleepTimeout::SystemSetting;
};

ScreenState& State() {
  static ScreenState state;
  static const bool registered = [] {
    // A static reset brings back the defaults in place.
    StaticState::Register([] { state = ScreenState{}; });
    return true;
  }();
  (void)registered;
  return state;
}

}  // namespace

int Screen::width() { return State().width; }

int Screen::height() { return State().height; }

bool Screen::fullScreen() { return State().fullScreen; }

void Screen::SetResolution(int width, int height, bool fullScreen) {
  ScreenState& s = State();
  s.width = width;
  s.height = height;
  s.fullScreen = fullScreen;
  // Replaces an area set earlier, so SetSafeArea() must come after SetResolution().
  s.safeArea = Rect(0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height));
}

Rect Screen::safeArea() { return State().safeArea; }

void Screen::SetSafeArea(Rect area) { State().safeArea = area; }

int Screen::sleepTimeout() { return State().sleepTimeout; }

void Screen::SetSleepTimeout(int value) { State().sleepTimeout = value; }

}  // namespace engine
