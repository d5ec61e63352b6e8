/*
 * Builds the medium-rectangle unit from its own configured identifier, with request and show
 * behaviour inherited from the common banner manager.
 */
#include "ads/BannerManager2.h"

#include <memory>

#include "ads/BannerMRec.h"
#include "engine/core/Log.h"
#include "sdk/config/SDKConfig.h"

namespace HxSDK::Ad {

BannerManager2::BannerManager2(bool isLoadedShow, Config::AdSize adSize,
                               Config::BannerPosition position, bool isLoadAdAtClose, bool isNpa)
    : BannerManagerBase(isLoadedShow, adSize, position, isLoadAdAtClose, isNpa) {
  // The factory drops the size, and BannerMRec ignores the position it is given, so changing
  // either argument does not move or resize the rectangle.
  AddAds(CreateAds({}, {Config::SDKConfig::Instance().BannerID2_1()}, adSize, position,
                   [isNpa](int number, const std::string& id, Config::AdSize,
                           Config::BannerPosition at) -> AdPtr {
                     engine::Log::Info("AD: Banner, AdId:" + std::to_string(number) +
                                       ", AdUnitId: " + id);
                     return std::make_shared<BannerMRec>(number, id, isNpa, at);
                   }));
}

}  // namespace HxSDK::Ad
