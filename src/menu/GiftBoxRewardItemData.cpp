/*
 * Turns a box's content lines into reward carriers in two ways: a preview that involves no chance,
 * and a draw that rolls the line's chance, picks a weapon for fragments and rolls the amount. Both
 * start from PropCarrier, so they agree on prop type, quality and name.
 */
#include "menu/GiftBoxRewardItemData.h"

#include <string>

#include "data/ResourceConstPath.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Random.h"
#include "profile/WeaponProxy.h"

namespace QM01 {
namespace {

std::string PropSprite(PropEnum prop) {
  const auto& paths = ResourceConstPath::PropSpritePathDic();
  const auto found = paths.find(prop);
  // A prop without a picture gives an empty path instead of an exception.
  return found == paths.end() ? std::string() : found->second;
}

RewardItemCarrier PropCarrier(const GiftBoxRewardItemData& line) {
  RewardItemCarrier carrier;
  carrier.RewardType = RewardItemTypeEnum::Prop;
  carrier.PropType = line.PropType;
  carrier.Quality = line.Quality;
  carrier.WeaponNameEnum = WeaponEnum::None;
  carrier.DisplayName = std::string(engine::EnumNames<PropEnum>::Name(line.PropType));
  carrier.SpritePath = PropSprite(line.PropType);
  return carrier;
}

}  // namespace

std::optional<RewardItemCarrier> GiftBoxRewardItemData::ChangeTypePreviewRewardItemCarrier(
    const GiftBoxRewardItemData& line) {
  // Such a line would fail every roll of the draw too, so it is not previewed.
  if (line.Probability <= 0.0f) return std::nullopt;
  return PropCarrier(line);
}

std::optional<RewardItemCarrier> GiftBoxRewardItemData::ChangeTypeToRewardItemCarrier(
    const GiftBoxRewardItemData& line) {
  // The tables give the chance in percent.
  if (static_cast<float>(engine::Random::Range(0, 100)) >= line.Probability) return std::nullopt;
  RewardItemCarrier carrier = PropCarrier(line);
  if (line.PropType == PropEnum::Fragments) {
    const WeaponModel* weapon = WeaponProxy::Instance().RandomFragmentAndLockedWeapon();
    if (!weapon) return std::nullopt;
    // The weapon is fixed at the draw, so the later progress display and its picture refer to the
    // same one.
    carrier.WeaponNameEnum = weapon->WeaponNameEnum;
    carrier.SpritePath = std::string(ResourceConstPath::WeaponSpriteBasePath) +
                         std::string(engine::EnumNames<WeaponEnum>::Name(weapon->WeaponNameEnum));
  }
  // Limits 1 and 4 give 1, 2 or 3. When the top is not above the bottom, the bottom amount is used
  // without a roll.
  carrier.RewardCnt = line.TopNumber > line.ButtomNumber
                          ? engine::Random::Range(line.ButtomNumber, line.TopNumber)
                          : line.ButtomNumber;
  return carrier;
}

}  // namespace QM01
