/*
 * Declares the interstitial unit, which adds event wiring and a readiness test to the shared
 * mediation behaviour.
 */
#pragma once
#include <string>

#include "ads/MediationAd.h"

namespace HxSDK::Ad {

// A full-screen interstitial over the mediation network.
class Interstitial : public MediationAd {
 public:
  Interstitial(int id, std::string adUnitId, bool isNpa);

  ::HxSDK::Ad::ADType ADType() const override { return ADType::Itt; }
  bool IsLoadedFromAdInstance() const override;
  void Show(std::string_view adPos) override { ShowFullScreen(adPos); }
  using AdBase::RequestAd;

 protected:
  // Attaches the listeners once; RequestAd calls it before each load.
  void CreateAd() override;
  void RequestAd() override;
};

}  // namespace HxSDK::Ad
