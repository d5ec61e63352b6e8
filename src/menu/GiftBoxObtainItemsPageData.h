#pragma once
#include <optional>
#include <vector>

#include "profile/GiftBoxRewardCarrier.h"
#include "profile/RewardItemCarrier.h"

namespace QM01 {

// The box on show in the gift box pop-up.
struct GiftBoxObtainItemsPageData {
  std::optional<GiftBoxRewardCarrier> RewardCarrier;
  // The weapons this opening completes from fragments.
  std::vector<RewardItemCarrier> RewardWeaponCarrierList;
  // The last item widget used; -1 before the first.
  int MaxRewardItemIndex = -1;
};

}  // namespace QM01
