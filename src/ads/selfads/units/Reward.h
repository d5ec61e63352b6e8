#pragma once
#include <string>

#include "ads/selfads/units/SelfAdUnit.h"

namespace HxSDK::Ad::SelfAds {

// Our games' rewarded panel in the place of a rewarded ad: it pays once its countdown ran out.
class Reward : public SelfAdUnit {
 public:
  Reward(int id, std::string adUnitId, bool isNpa);

  ::HxSDK::Ad::ADType ADType() const override { return ADType::Reward; }
  void Show(std::string_view adPos) override;
  using AdBase::RequestAd;

 protected:
  void RequestAd() override;
};

}  // namespace HxSDK::Ad::SelfAds
