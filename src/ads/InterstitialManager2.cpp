/*
 * Fills a manager with one interstitial unit, built from the second configured identifier.
 */
#include "ads/InterstitialManager2.h"

#include <memory>

#include "ads/Interstitial.h"
#include "engine/core/Log.h"
#include "sdk/config/SDKConfig.h"

namespace HxSDK::Ad {

InterstitialManager2::InterstitialManager2(bool isLoadedShow, bool isLoadAdAtClose, bool isNpa)
    : InterstitialManagerBase(isLoadedShow, isLoadAdAtClose) {
  const std::string id = Config::SDKConfig::Instance().InterstitialAdID2();
  const int n = 0;
  AdPtr ad = CreateAd(id, [&] {
    engine::Log::Info("AD: Interstitial, AdId:" + std::to_string(n) + ", AdUnitId: " + id);
    // The id is odd, 2 * 0 + 1 = 1, so it differs from the even ids that InterstitialManager gives
    // out.
    return std::make_shared<Interstitial>(2 * n + 1, id, isNpa);
  });
  if (ad) AddAd(std::move(ad));
}

}  // namespace HxSDK::Ad
