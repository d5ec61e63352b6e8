#pragma once
#include <string>

#include "ads/MediationAd.h"
#include "sdk/config/AdSize.h"
#include "sdk/config/BannerPosition.h"

namespace HxSDK::Ad {

// The medium rectangle beside the first-launch prompts: always at the centre of the right edge.
class BannerMRec : public MediationAd {
 public:
  BannerMRec(int id, std::string adUnitId, bool isNpa, Config::BannerPosition bannerPosition);

  ::HxSDK::Ad::ADType ADType() const override { return ADType::Banner; }
  bool IsLoadedFromAdInstance() const override { return false; }
  void Show(std::string_view adPos) override;
  void Hide() override;
  using AdBase::RequestAd;

 protected:
  void CreateAd() override;
  void RequestAd() override;
};

}  // namespace HxSDK::Ad
