#pragma once
#include "ads/IAdMgr.h"

namespace HxSDK::Ad {

// The mediation bridge: starts the network with its key and passes the player's consent.
class AdMgrMgr : public IAdMgr {
 public:
  void Init(Action initedAction) override;
  void SetNpa(bool isNpa) override;
  void SetPrivate(bool isNpa) override;
  void ShowPrivacy() override;
  void Pause(bool) override {}
};

}  // namespace HxSDK::Ad
