/*
 * Creates at most one rewarded unit, from the second configured identifier, at construction.
 */
#include "ads/RewardManager2.h"

#include <memory>

#include "ads/Reward.h"
#include "engine/core/Log.h"
#include "sdk/config/SDKConfig.h"

namespace HxSDK::Ad {

RewardManager2::RewardManager2(bool isLoadedShow, bool isLoadAdAtClose, bool isNpa)
    : RewardManagerBase(isLoadedShow, isLoadAdAtClose) {
  const std::string id = Config::SDKConfig::Instance().RewardedAdID2();
  // The number is this manager's own count, so its single unit is 0 although the identifier is the
  // second.
  const int n = 0;
  AdPtr ad = CreateAd(id, [&] {
    engine::Log::Info("AD: Reward, AdId:" + std::to_string(n) + ", AdUnitId: " + id);
    return std::make_shared<Reward>(n, id, isNpa);
  });
  if (ad) AddAd(std::move(ad));
}

}  // namespace HxSDK::Ad
