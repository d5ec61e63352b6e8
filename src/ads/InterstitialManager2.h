#pragma once
#include "ads/InterstitialManagerBase.h"

namespace HxSDK::Ad {

// An alternative to the game's manager that holds only the second configured identifier.
class InterstitialManager2 : public InterstitialManagerBase {
 public:
  InterstitialManager2(bool isLoadedShow, bool isLoadAdAtClose, bool isNpa);
};

}  // namespace HxSDK::Ad
