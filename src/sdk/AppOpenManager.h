#pragma once

// The resume switch of the app-open ads: lets the game skip exactly one resume ad after it has
// itself sent the player away (an ad, the store page, the share sheet).
class AppOpenManager {
 public:
  // True at start; false means the next resume shows no ad. Written from ad callbacks too.
  static bool EnableShow();
  static void SetEnableShow(bool value);
  // Suppresses the next resume ad for 3 s of game time; main thread only.
  static void DelayEnableShow();
};
