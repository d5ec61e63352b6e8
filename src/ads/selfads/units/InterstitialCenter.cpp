/*
 * Reuses Interstitial's request and show flow, replacing the panel and the start count.
 */
#include "ads/selfads/units/InterstitialCenter.h"

#include <utility>

#include "ads/selfads/SelfAdsMgr.h"

namespace HxSDK::Ad::SelfAds {

// With a start count of 0, m_ShowCd is never above 0 and each reset writes 0 again.
InterstitialCenter::InterstitialCenter(int id, std::string adUnitId, bool isNpa)
    : Interstitial(id, std::move(adUnitId), isNpa, 0) {}

void InterstitialCenter::ShowPanel() {
  ::HxSDK::SelfAds::SelfAdsMgr::Instance()->ShowFullCenterSelfAds(PanelReports(false, false), {},
                                                                  kRefreshTime);
}

}  // namespace HxSDK::Ad::SelfAds
