/*
 * Fills the game's interstitial manager with up to two units, in the order of the configured
 * identifiers.
 */
#include "ads/InterstitialManager.h"

#include <memory>

#include "ads/Interstitial.h"
#include "engine/core/Log.h"
#include "sdk/config/SDKConfig.h"

namespace HxSDK::Ad {

InterstitialManager::InterstitialManager(bool isLoadedShow, bool isLoadAdAtClose, bool isNpa)
    : InterstitialManagerBase(isLoadedShow, isLoadAdAtClose) {
  const Config::SDKConfig& config = Config::SDKConfig::Instance();
  int n = 0;
  for (const std::string& id : {config.InterstitialAdID1(), config.InterstitialAdID2()}) {
    AdPtr ad = CreateAd(id, [&] {
      engine::Log::Info("AD: Interstitial, AdId:" + std::to_string(n) + ", AdUnitId: " + id);
      // Units get even ids: 0 for the first and 2 for the second.
      return std::make_shared<Interstitial>(2 * n, id, isNpa);
    });
    // A skipped identifier does not advance n, so if the first yields no unit, the second takes id
    // 0.
    if (!ad) continue;
    AddAd(std::move(ad));
    ++n;
  }
}

}  // namespace HxSDK::Ad
