#pragma once
#include <string>

#include "ads/selfads/SdkSelfAds.h"
#include "ads/selfads/units/SelfAdUnit.h"
#include "sdk/config/AdSize.h"
#include "sdk/config/BannerPosition.h"

namespace HxSDK::Ad::SelfAds {

// Our games' banner in the place of a banner ad: placed on the first show, then only shown and
// hidden.
class Banner : public SelfAdUnit {
 public:
  Banner(int id, std::string adUnitId, bool isNpa, Config::AdSize adSize,
         Config::BannerPosition position);

  ::HxSDK::Ad::ADType ADType() const override { return ADType::Banner; }
  void Show(std::string_view adPos) override;
  void Hide() override;
  using AdBase::RequestAd;

  const engine::Ref<::HxSDK::SelfAds::SdkSelfAds>& View() const { return m_SdkSelfAds; }
  static ::HxSDK::SelfAds::SdkSelfAds::BannerPosition PanelPosition(Config::BannerPosition p);

 protected:
  void RequestAd() override;

 private:
  engine::Ref<::HxSDK::SelfAds::SdkSelfAds> m_SdkSelfAds;
  Config::AdSize adSize_;
  Config::BannerPosition position_;
};

}  // namespace HxSDK::Ad::SelfAds
