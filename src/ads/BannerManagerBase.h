#pragma once
#include <string_view>

#include "ads/AdManagerKind.h"
#include "sdk/config/AdSize.h"
#include "sdk/config/BannerPosition.h"

namespace HxSDK::Ad {

// The banner kind: a 30 s request cool-down, and a loaded banner shows itself once a caller
// has asked for it, until hidden.
class BannerManagerBase : public AdManagerKind {
 public:
  BannerManagerBase(bool isLoadedShow, Config::AdSize adSize, Config::BannerPosition position,
                    bool isLoadAdAtClose, bool isNpa);

  void ShowBanner(std::string_view placement);
};

}  // namespace HxSDK::Ad
