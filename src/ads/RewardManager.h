#pragma once
#include "ads/RewardManagerBase.h"

namespace HxSDK::Ad {

// The game's rewarded manager: one unit per configured rewarded identifier.
class RewardManager : public RewardManagerBase {
 public:
  RewardManager(bool isLoadedShow, bool isLoadAdAtClose, bool isNpa);
};

}  // namespace HxSDK::Ad
