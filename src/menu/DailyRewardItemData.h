#pragma once
#include <string>

#include "profile/PropEnum.h"
#include "profile/RewardItemTypeEnum.h"
#include "profile/WeaponEnum.h"

namespace QM01 {

// One reward of a sign-in day as the calendar shows it.
struct DailyRewardItemData {
  // The weapon's or the prop's enum name, as the enum spells it.
  std::string Name;
  RewardItemTypeEnum RewardItemType = RewardItemTypeEnum::Prop;
  PropEnum PropType = PropEnum::None;
  WeaponEnum WeaponNameEnum = WeaponEnum::None;
  int RewardCnt = 0;
};

}  // namespace QM01
