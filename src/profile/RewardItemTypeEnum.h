#pragma once
#include "engine/core/EnumNames.h"

namespace QM01 {

// A reward is a prop (coins, consumables, fragments) or a whole weapon.
enum class RewardItemTypeEnum : int {
  Prop = 0,
  Weapon = 1,
};

ENGINE_ENUM_NAMES(RewardItemTypeEnum,
                  {{RewardItemTypeEnum::Prop, "Prop"}, {RewardItemTypeEnum::Weapon, "Weapon"}})

}  // namespace QM01
