#pragma once
#include <string>

#include "ads/AdBase.h"
#include "ads/selfads/SelfAdsPanel.h"

namespace HxSDK::Ad::SelfAds {

// What the self-promotion units share: they need no network, so a request answers in the next
// frame, and the panel's reports become the unit's states, also in the next frame.
class SelfAdUnit : public AdBase {
 public:
  // `word` names the kind in the log lines ("Banner", "Interstitial", "Reward").
  SelfAdUnit(int id, std::string adUnitId, bool isNpa, std::string word);

  bool IsLoadedFromAdInstance() const override { return false; }

 protected:
  // The refresh time the units hand the surfaces.
  static constexpr float kRefreshTime = 10.0f;

  void PostLoaded();
  void PostLoadFailed();
  // The panel's reports as this unit takes them: an impression opens a banner and is recorded
  // by the others; a close closes; a reward pays when `takesReward`.
  ::HxSDK::SelfAds::SelfAdsPanel::ActionAdState PanelReports(bool impressionOpens,
                                                             bool takesReward);

 private:
  std::string Line(const std::string& what) const;

  std::string word_;
};

}  // namespace HxSDK::Ad::SelfAds
