/*
 * Builds the banner manager's unit list from one configured identifier with a factory that logs
 * and returns null. The base receives the same size and position as the list builder.
 */
#include "ads/NativeBannerManager.h"

#include "engine/core/Log.h"
#include "sdk/config/SDKConfig.h"

namespace HxSDK::Ad {

NativeBannerManager::NativeBannerManager(bool isLoadedShow, Config::AdSize adSize,
                                         Config::BannerPosition position, bool isLoadAdAtClose,
                                         bool isNpa)
    : BannerManagerBase(isLoadedShow, adSize, position, isLoadAdAtClose, isNpa) {
  AddAds(CreateAds(
      {}, {Config::SDKConfig::Instance().BannerID3_1()}, adSize, position,
      [](int number, const std::string& id, Config::AdSize, Config::BannerPosition) -> AdPtr {
        // The log line is this factory's one effect, since size and position go unused.
        engine::Log::Info("AD: Banner, AdId:" + std::to_string(number) + ", AdUnitId: " + id);
        return nullptr;
      }));
}

}  // namespace HxSDK::Ad
