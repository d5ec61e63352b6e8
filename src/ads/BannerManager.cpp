/*
 * Builds the main banner's unit from the first configured banner identifier and leaves all loading
 * and showing to the base classes.
 */
#include "ads/BannerManager.h"

#include <memory>

#include "ads/Banner.h"
#include "engine/core/Log.h"
#include "sdk/config/SDKConfig.h"

namespace HxSDK::Ad {

BannerManager::BannerManager(bool isLoadedShow, Config::AdSize adSize,
                             Config::BannerPosition position, bool isLoadAdAtClose, bool isNpa)
    : BannerManagerBase(isLoadedShow, adSize, position, isLoadAdAtClose, isNpa) {
  // The base constructor ignores size, position and isNpa, so they reach the unit only through
  // this call and the captured flag.
  AddAds(CreateAds({}, {Config::SDKConfig::Instance().BannerID1()}, adSize, position,
                   [isNpa](int number, const std::string& id, Config::AdSize size,
                           Config::BannerPosition at) -> AdPtr {
                     engine::Log::Info("AD: Banner, AdId:" + std::to_string(number) +
                                       ", AdUnitId: " + id);
                     return std::make_shared<Banner>(number, id, isNpa, size, at);
                   }));
}

}  // namespace HxSDK::Ad
