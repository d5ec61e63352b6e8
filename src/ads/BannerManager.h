#pragma once
#include "ads/BannerManagerBase.h"

namespace HxSDK::Ad {

// The manager of the main banner.
class BannerManager : public BannerManagerBase {
 public:
  BannerManager(bool isLoadedShow, Config::AdSize adSize, Config::BannerPosition position,
                bool isLoadAdAtClose, bool isNpa);
};

}  // namespace HxSDK::Ad
