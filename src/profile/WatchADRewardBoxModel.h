/*
 * Pairs an ad reward's daily claim count with the box it gives and that box's contents, which the
 * owner fills in after construction.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "profile/GiftBoxEnum.h"
#include "profile/GiftBoxRewardItemModel.h"
#include "profile/WatchAdRewardModelBase.h"

namespace QM01 {

// An ad reward that gives a box.
class WatchADRewardBoxModel : public WatchAdRewardModelBase {
 public:
  WatchADRewardBoxModel(int id, std::string name, QM01::GiftBoxEnum giftBoxEnum,
                        std::int64_t lastObtainTime)
      : WatchAdRewardModelBase(id, std::move(name)), GiftBoxEnum(giftBoxEnum) {
    // Runs after the base has loaded the saved count, which is refilled when the last claim was
    // not today.
    StartDay(lastObtainTime);
  }

  QM01::GiftBoxEnum GiftBoxEnum;
  std::vector<GiftBoxRewardItemModel> RewardItemList;
};

}  // namespace QM01
