#pragma once
#include "ads/InterstitialManagerBase.h"

namespace HxSDK::Ad {

// The game's interstitial manager: one unit per configured interstitial identifier.
class InterstitialManager : public InterstitialManagerBase {
 public:
  InterstitialManager(bool isLoadedShow, bool isLoadAdAtClose, bool isNpa);
};

}  // namespace HxSDK::Ad
