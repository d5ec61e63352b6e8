#pragma once
#include <optional>

#include "profile/PropEnum.h"
#include "profile/RewardItemCarrier.h"
#include "profile/RewardItemTypeEnum.h"
#include "profile/RewardQuality.h"

namespace QM01 {

// One possible content line of a reward box, as the box owners' pages hold it.
struct GiftBoxRewardItemData {
  RewardItemTypeEnum RewardItemType = RewardItemTypeEnum::Prop;
  PropEnum PropType = PropEnum::None;
  // The amount is drawn from ButtomNumber up to, not including, TopNumber.
  int TopNumber = 0;
  int ButtomNumber = 0;
  // The chance of the line, in percent.
  float Probability = 0.0f;
  RewardQuality Quality = RewardQuality::None;

  // The picture of the line before the box opens; none for a line that can never come out.
  static std::optional<RewardItemCarrier> ChangeTypePreviewRewardItemCarrier(
      const GiftBoxRewardItemData& line);
  // The line as it comes out of an opened box: none when its chance is not drawn or, for
  // fragments, when no locked fragment weapon is left.
  static std::optional<RewardItemCarrier> ChangeTypeToRewardItemCarrier(
      const GiftBoxRewardItemData& line);
};

}  // namespace QM01
