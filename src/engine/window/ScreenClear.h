#pragma once

namespace engine {

// Asks for the screen to be cleared to opaque black: the next frame the window draws shows
// black instead of the cameras and canvases. Headless runs only count the requests.
class ScreenClear {
 public:
  static void ToBlack();
  // True once per request; the window's renderer takes it.
  static bool TakeRequest();
  static int requestCount();
};

}  // namespace engine
