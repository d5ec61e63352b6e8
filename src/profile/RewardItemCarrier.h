#pragma once
#include <string>

#include "profile/PropEnum.h"
#include "profile/RewardItemTypeEnum.h"
#include "profile/RewardQuality.h"
#include "profile/WeaponEnum.h"

namespace QM01 {

// One reward item on its way from a reward source to the reward commands and pop-ups.
struct RewardItemCarrier {
  int Id = 0;
  RewardItemTypeEnum RewardType = RewardItemTypeEnum::Prop;
  // Read only for props.
  PropEnum PropType = PropEnum::None;
  // The weapon given, or for fragments the weapon they belong to.
  WeaponEnum WeaponNameEnum = WeaponEnum::None;
  RewardQuality Quality = RewardQuality::None;
  int RewardCnt = 0;
  std::string DisplayName;
  std::string SpritePath;
};

}  // namespace QM01
