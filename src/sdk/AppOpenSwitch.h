#pragma once

namespace HxSDK {

// The resume switch of the app-open ads: lets the game skip exactly one resume ad after it has
// itself sent the player away (an ad, the store page, the share sheet). The ad layer's
// AppOpenManager reads and writes this one switch.
class AppOpenSwitch {
 public:
  // True at start; false means the next resume shows no ad. An atomic, so any thread may ask.
  static bool EnableShow();
  static void SetEnableShow(bool value);
  // Suppresses the next resume ad for 3 s of game time; main thread only.
  static void DelayEnableShow();
};

}  // namespace HxSDK
