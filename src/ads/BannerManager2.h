#pragma once
#include "ads/BannerManagerBase.h"

namespace HxSDK::Ad {

// The manager of the second banner, a medium rectangle.
class BannerManager2 : public BannerManagerBase {
 public:
  BannerManager2(bool isLoadedShow, Config::AdSize adSize, Config::BannerPosition position,
                 bool isLoadAdAtClose, bool isNpa);
};

}  // namespace HxSDK::Ad
