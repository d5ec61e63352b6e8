#pragma once
#include <string>

#include "ads/MediationAd.h"

namespace HxSDK::Ad {

// An app-open ad over the mediation network; the network reports no load failure for it.
class AppOpen : public MediationAd {
 public:
  AppOpen(int id, std::string adUnitId, bool isNpa);

  ::HxSDK::Ad::ADType ADType() const override { return ADType::OpenAd; }
  bool IsLoadedFromAdInstance() const override;
  void Show(std::string_view adPos) override { ShowFullScreen(adPos); }
  using AdBase::RequestAd;

 protected:
  void CreateAd() override;
  void RequestAd() override;
};

}  // namespace HxSDK::Ad
