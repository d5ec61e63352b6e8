#pragma once
#include <functional>
#include <string_view>

#include "ads/AdManagerKind.h"

namespace HxSDK::Ad {

// The rewarded kind: the show flow waits for a load while the overlay is up, and the caller's
// reward action runs only when the viewer has earned the reward.
class RewardManagerBase : public AdManagerKind {
 public:
  using Action = std::function<void()>;
  using StateAction = std::function<void(AdState)>;

  RewardManagerBase(bool isLoadedShow, bool isLoadAdAtClose);

  void ShowReward(Action rewardAction, std::string_view adPos, StateAction adStateAction,
                  bool isNoFillShowSelfAd, std::string_view timeOutTips);
  void AdStateHandlerReward(AdState state, IAd* ad);

 private:
  Action m_RewardAction;
  StateAction m_AdStateAction;
  bool m_IsLoadingTimeOut = true;
};

}  // namespace HxSDK::Ad
