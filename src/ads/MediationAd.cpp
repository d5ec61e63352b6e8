/*
 * Gives the mediation units their shared plumbing: callback subscription filtered by ad unit, the
 * revenue report, and the full-screen show.
 */
#include "ads/MediationAd.h"

#include <utility>

#include "sdk/AppOpenSwitch.h"
#include "sdk/SdkTools.h"

namespace HxSDK::Ad {

MediationAd::MediationAd(int id, std::string adUnitId, bool isNpa, services::AdFormat format)
    : AdBase(id, std::move(adUnitId), isNpa, nullptr), format_(format) {}

// The handler holds copies of the identifier and the work, not a pointer to the unit. Each call
// appends another handler, so a unit should subscribe once.
void MediationAd::ListenAtOnce(InfoList list, AtOnce atOnce) {
  (network().On(format_).*list)
      .push_back([id = AdUnitId(), atOnce = std::move(atOnce)](const std::string& adUnitId,
                                                               const services::AdInfo& info) {
        if (adUnitId == id) atOnce(info);
      });
}

void MediationAd::AdRevenue(const services::AdInfo& info) {
  SdkTools::AdRevenue(info.revenue, info.adUnitId, info.networkName, info.placement, info.adFormat,
                      Config::MediationEnum::MainMediation);
}

void MediationAd::ClearEnableShow() { AppOpenSwitch::SetEnableShow(false); }

void MediationAd::ShowFullScreen(std::string_view adPos) {
  // The qualified call avoids virtual dispatch, which would re-enter a unit's Show and recurse.
  AdBase::Show(adPos);
  if (network().IsReady(format_, AdUnitId())) ClearEnableShow();
  network().Show(format_, AdUnitId());
  HandleOnAdShow();
}

}  // namespace HxSDK::Ad
