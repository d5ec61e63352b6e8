#pragma once
#include <functional>
#include <limits>
#include <string_view>
#include <vector>

#include "ads/AdManagerKind.h"

namespace HxSDK::Ad {

// The interstitial kind: the show flow with its loading overlay and the caller's cool-down. A
// caller's next action runs exactly once whatever happens to the ad.
class InterstitialManagerBase : public AdManagerKind {
 public:
  using Action = std::function<void()>;
  using StateAction = std::function<void(AdState)>;

  InterstitialManagerBase(bool isLoadedShow, bool isLoadAdAtClose);

  void ShowInterstitial(std::string_view adPos, Action showNextAction, StateAction adStateAction,
                        bool isNoFillShowSelfAd, float showInterstitialCDTime);
  void AdStateHandlerInterstitial(AdState state, IAd* ad);

 private:
  void RunNextActions();

  float m_PreShowInterstitialTime = std::numeric_limits<float>::lowest();
  // Every caller still waiting, in call order: a second show while one is pending adds to it.
  std::vector<Action> m_ShowNextAction;
  StateAction m_AdStateAction;
};

}  // namespace HxSDK::Ad
