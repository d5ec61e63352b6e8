/*
 * Serves a banner from our own games list: a request posts success at once, and the first Show
 * asks SelfAdsMgr for a view that is kept in m_SdkSelfAds. Later Show and Hide calls just toggle
 * that view's object, so its position, size and callback stay those of the first show.
 */
#include "ads/selfads/units/Banner.h"

#include <utility>

#include "ads/selfads/SelfAdsMgr.h"

namespace HxSDK::Ad::SelfAds {
namespace {

using Surface = ::HxSDK::SelfAds::SdkSelfAds;

}  // namespace

Banner::Banner(int id, std::string adUnitId, bool isNpa, Config::AdSize adSize,
               Config::BannerPosition position)
    : SelfAdUnit(id, std::move(adUnitId), isNpa, "Banner"), adSize_(adSize), position_(position) {}

Surface::BannerPosition Banner::PanelPosition(Config::BannerPosition p) {
  switch (p) {
    case Config::BannerPosition::BottomCenter:
      return Surface::BannerPosition::BOTTOM;
    case Config::BannerPosition::Centered:
    case Config::BannerPosition::CenterLeft:
    case Config::BannerPosition::CenterRight:
      return Surface::BannerPosition::CENTER;
    default:
      // The corners have no place of their own on our banner canvas.
      return Surface::BannerPosition::TOP;
  }
}

void Banner::RequestAd() {
  CreateAd();
  PostLoaded();
}

void Banner::Show(std::string_view adPos) {
  AdBase::Show(adPos);
  // Any size other than MediumRectangle falls back to the plain banner.
  const Surface::BannerSize size = adSize_ == Config::AdSize::MediumRectangle
                                       ? Surface::BannerSize::MediumRectangle
                                       : Surface::BannerSize::Banner;
  if (m_SdkSelfAds) {
    m_SdkSelfAds->gameObject().SetActive(true);
    return;
  }
  // If no view comes back, m_SdkSelfAds stays empty and the next Show tries again. The flags make
  // an impression count as the ad opening and leave rewards unreported.
  m_SdkSelfAds = ::HxSDK::SelfAds::SelfAdsMgr::Instance()->ShowBannerSelfAdCanvas(
      PanelReports(true, false), PanelPosition(position_), size, {}, kRefreshTime);
}

void Banner::Hide() {
  AdBase::Hide();
  if (m_SdkSelfAds) m_SdkSelfAds->gameObject().SetActive(false);
}

}  // namespace HxSDK::Ad::SelfAds
