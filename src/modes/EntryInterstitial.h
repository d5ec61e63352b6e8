#pragma once
#include <functional>

#include "sdk/InterstitialPos.h"

namespace QM01 {

// The interstitial every mode entry panel puts before a match. Only the presence of the saved
// "StartInterstitial" key counts, so the very first start of all shows none; later starts ask the
// services for one and launch in its continuation, which runs once whatever the ad does.
class EntryInterstitial {
 public:
  // Whether a cover goes up over the ad's end before the launch; without an ad there is nothing
  // to cover.
  enum class Veil { None, AfterAd };

  // True when an ad was asked for and `launch` runs later, or when an earlier start still waits
  // for its ad and this one is dropped; false when `launch` already ran.
  static bool StartMatch(HxSDK::Ad::InterstitialPos pos, const std::function<void()>& launch,
                         Veil veil = Veil::None);
};

}  // namespace QM01
