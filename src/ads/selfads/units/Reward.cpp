#include "ads/selfads/units/Reward.h"

#include <utility>

#include "ads/selfads/SelfAdsMgr.h"

namespace HxSDK::Ad::SelfAds {

Reward::Reward(int id, std::string adUnitId, bool isNpa)
    : SelfAdUnit(id, std::move(adUnitId), isNpa, "Reward") {}

void Reward::RequestAd() {
  CreateAd();
  PostLoaded();
}

void Reward::Show(std::string_view adPos) {
  AdBase::Show(adPos);
  // The reward reaches the unit as the panel's report; the action itself has nothing to do.
  ::HxSDK::SelfAds::SelfAdsMgr::Instance()->ShowRewardSelfAds(
      PanelReports(false, true), [] {}, {}, kRefreshTime);
}

}  // namespace HxSDK::Ad::SelfAds
