/*
 * Creates the rewarded units at construction, in the order of the two configured identifiers.
 */
#include "ads/RewardManager.h"

#include <memory>

#include "ads/Reward.h"
#include "engine/core/Log.h"
#include "sdk/config/SDKConfig.h"

namespace HxSDK::Ad {

RewardManager::RewardManager(bool isLoadedShow, bool isLoadAdAtClose, bool isNpa)
    : RewardManagerBase(isLoadedShow, isLoadAdAtClose) {
  const Config::SDKConfig& config = Config::SDKConfig::Instance();
  int n = 0;
  for (const std::string& id : {config.RewardedAdID1(), config.RewardedAdID2()}) {
    AdPtr ad = CreateAd(id, [&] {
      engine::Log::Info("AD: Reward, AdId:" + std::to_string(n) + ", AdUnitId: " + id);
      return std::make_shared<Reward>(n, id, isNpa);
    });
    if (!ad) continue;
    AddAd(std::move(ad));
    // The number advances just for units that were added, so numbers stay consecutive: if the
    // first identifier yields no unit, the second gets 0.
    ++n;
  }
}

}  // namespace HxSDK::Ad
