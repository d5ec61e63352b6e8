#pragma once
#include <string>

#include "ads/MediationAd.h"
#include "sdk/config/AdSize.h"
#include "sdk/config/BannerPosition.h"

namespace HxSDK::Ad {

// The main banner over the mediation network, at its configured screen position.
class Banner : public MediationAd {
 public:
  Banner(int id, std::string adUnitId, bool isNpa, Config::AdSize adSize,
         Config::BannerPosition bannerPosition);

  ::HxSDK::Ad::ADType ADType() const override { return ADType::Banner; }
  bool IsLoadedFromAdInstance() const override { return false; }
  void Show(std::string_view adPos) override;
  void Hide() override;
  using AdBase::RequestAd;

 protected:
  void CreateAd() override;
  void RequestAd() override;

 private:
  Config::BannerPosition bannerPosition_;
};

}  // namespace HxSDK::Ad
