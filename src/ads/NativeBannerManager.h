#pragma once
#include "ads/BannerManagerBase.h"

namespace HxSDK::Ad {

// The native banner's manager. The network has no native format here, so it never holds a
// unit: its requests do nothing and its shows answer that nothing is loaded.
class NativeBannerManager : public BannerManagerBase {
 public:
  NativeBannerManager(bool isLoadedShow, Config::AdSize adSize, Config::BannerPosition position,
                      bool isLoadAdAtClose, bool isNpa);
};

}  // namespace HxSDK::Ad
