#pragma once
#include <optional>

#include "menu/RewardFragmentWeaponData.h"
#include "profile/RewardItemCarrier.h"

namespace QM01 {

// The one reward on show in the reward pop-up.
struct ObtainItemPopPageData {
  RewardItemCarrier RewardItem;
  std::optional<RewardFragmentWeaponData> RewardWeaponData;
};

}  // namespace QM01
