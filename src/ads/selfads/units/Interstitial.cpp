/*
 * Answers load requests from a countdown and opens the full-screen panel on Show. The panel is
 * chosen in the virtual ShowPanel, so a derived unit can swap it and keep the countdown and the
 * base Show call.
 */
#include "ads/selfads/units/Interstitial.h"

#include <utility>

#include "ads/selfads/SelfAdsMgr.h"

namespace HxSDK::Ad::SelfAds {

Interstitial::Interstitial(int id, std::string adUnitId, bool isNpa)
    : Interstitial(id, std::move(adUnitId), isNpa, 1) {}

Interstitial::Interstitial(int id, std::string adUnitId, bool isNpa, int initShowCd)
    : SelfAdUnit(id, std::move(adUnitId), isNpa, "Interstitial"),
      m_InitShowCd(initShowCd),
      m_ShowCd(initShowCd) {}

void Interstitial::RequestAd() {
  CreateAd();
  // With a start count of 1, the first request fails and lowers m_ShowCd to 0; the second loads
  // and resets it to 1. A start count of n gives n failures before each success.
  if (m_ShowCd > 0) {
    PostLoadFailed();
    --m_ShowCd;
  } else {
    PostLoaded();
    m_ShowCd = m_InitShowCd;
  }
}

void Interstitial::Show(std::string_view adPos) {
  AdBase::Show(adPos);
  ShowPanel();
}

void Interstitial::ShowPanel() {
  ::HxSDK::SelfAds::SelfAdsMgr::Instance()->ShowFullSelfAds(PanelReports(false, false), {},
                                                            kRefreshTime);
}

}  // namespace HxSDK::Ad::SelfAds
