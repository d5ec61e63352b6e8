#pragma once
#include <vector>

#include "profile/GiftBoxEnum.h"
#include "profile/RewardItemCarrier.h"

namespace QM01 {

// An opened box on its way to the item pop-up.
struct GiftBoxRewardCarrier {
  QM01::GiftBoxEnum GiftBoxEnum = QM01::GiftBoxEnum::GoldBox;
  std::vector<RewardItemCarrier> ItemList;
};

}  // namespace QM01
