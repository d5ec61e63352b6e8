#pragma once
#include "engine/core/EnumNames.h"

namespace QM01 {

// The colour grade shown with a reward item.
enum class RewardQuality : int {
  None = -1,
  Blue = 0,
  Purple = 1,
  Gold = 2,
};

ENGINE_ENUM_NAMES(RewardQuality, {{RewardQuality::None, "None"},
                                  {RewardQuality::Blue, "Blue"},
                                  {RewardQuality::Purple, "Purple"},
                                  {RewardQuality::Gold, "Gold"}})

}  // namespace QM01
