#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "profile/GiftBoxRewardItemModel.h"
#include "profile/PropEnum.h"
#include "profile/WatchAdRewardModelBase.h"

namespace QM01 {

// An ad reward that gives one prop.
class WatchADRewardSingleModel : public WatchAdRewardModelBase {
 public:
  WatchADRewardSingleModel(int id, std::string name, PropEnum propType, std::int64_t lastObtainTime)
      : WatchAdRewardModelBase(id, std::move(name)), PropType(propType) {
    StartDay(lastObtainTime);
  }

  PropEnum PropType;
  // Empty when the row's contents give no valid entry.
  std::optional<GiftBoxRewardItemModel> RewardItem;
};

}  // namespace QM01
