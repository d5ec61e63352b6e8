#pragma once
#include <string>

#include "ads/MediationAd.h"

namespace HxSDK::Ad {

// A rewarded ad over the mediation network; it pays when the network says the reward was earned.
class Reward : public MediationAd {
 public:
  Reward(int id, std::string adUnitId, bool isNpa);

  ::HxSDK::Ad::ADType ADType() const override { return ADType::Reward; }
  bool IsLoadedFromAdInstance() const override;
  void Show(std::string_view adPos) override { ShowFullScreen(adPos); }
  using AdBase::RequestAd;

 protected:
  void CreateAd() override;
  void RequestAd() override;
};

}  // namespace HxSDK::Ad
