#pragma once
#include <string>

#include "ads/selfads/units/SelfAdUnit.h"

namespace HxSDK::Ad::SelfAds {

// Our games' full-screen panel in the place of an interstitial. Its loads take turns failing and
// succeeding, the first one failing, so it does not crowd out paid ads.
class Interstitial : public SelfAdUnit {
 public:
  Interstitial(int id, std::string adUnitId, bool isNpa);

  ::HxSDK::Ad::ADType ADType() const override { return ADType::Itt; }
  void Show(std::string_view adPos) override;
  using AdBase::RequestAd;

 protected:
  Interstitial(int id, std::string adUnitId, bool isNpa, int initShowCd);
  void RequestAd() override;
  // Which panel the unit opens.
  virtual void ShowPanel();

  int m_InitShowCd;
  int m_ShowCd;
};

}  // namespace HxSDK::Ad::SelfAds
