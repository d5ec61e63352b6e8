/*
 * Works out the coins for time spent away and fills the pop-up's record from the player profile.
 * It reads the balance but adds no coins to it.
 */
#include "profile/OffLineRewardPageData.h"

#include <cmath>

#include "profile/PlayerModelProxy.h"

namespace QM01 {

int OffLineRewardPageData::RewardCoinCntFor(int offLineTime) {
  // For example, 60 gives 0.5 * 17 = 8.5, so 9 coins; a negative time ends at 0.
  const float coins = std::ceil(static_cast<float>(offLineTime) / 120.0f * 17.0f);
  return coins > 0 ? static_cast<int>(coins) : 0;
}

OffLineRewardPageData OffLineRewardPageData::FromProfile() {
  auto& proxy = PlayerModelProxy::Instance();
  OffLineRewardPageData data;
  data.OffLineTime = proxy.GetOfflineTime();
  data.RewardCoinCnt = RewardCoinCntFor(data.OffLineTime);
  data.PlayerCoinCnt = proxy.PlayerModel().CurCoin();
  proxy.PlayerModel().OfflineRewardIsObtain = true;
  return data;
}

}  // namespace QM01
