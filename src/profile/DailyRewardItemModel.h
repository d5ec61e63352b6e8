#pragma once
#include "profile/PropEnum.h"
#include "profile/RewardItemTypeEnum.h"
#include "profile/WeaponEnum.h"

namespace QM01 {

// One reward of a sign-in day. A name that did not match its kind leaves both names at 0.
struct DailyRewardItemModel {
  RewardItemTypeEnum RewardItemType = RewardItemTypeEnum::Prop;
  PropEnum PropType = static_cast<PropEnum>(0);
  WeaponEnum WeaponNameEnum = static_cast<WeaponEnum>(0);
  int RewardCnt = 0;
};

}  // namespace QM01
