#pragma once
#include "ads/RewardManagerBase.h"

namespace HxSDK::Ad {

// An alternative to the game's manager that holds only the second configured identifier.
class RewardManager2 : public RewardManagerBase {
 public:
  RewardManager2(bool isLoadedShow, bool isLoadAdAtClose, bool isNpa);
};

}  // namespace HxSDK::Ad
