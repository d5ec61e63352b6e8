#pragma once
#include <string>

#include "ads/selfads/units/Interstitial.h"

namespace HxSDK::Ad::SelfAds {

// Our centred one-game panel in the place of an interstitial; it loads at every request.
class InterstitialCenter : public Interstitial {
 public:
  InterstitialCenter(int id, std::string adUnitId, bool isNpa);

 protected:
  void ShowPanel() override;
};

}  // namespace HxSDK::Ad::SelfAds
