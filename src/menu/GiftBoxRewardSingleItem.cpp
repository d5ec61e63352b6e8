/*
 * Fills a cell that has one image for weapons and props alike, with the carrier's name and any
 * count as caption, and leaves the item collapsed.
 */
#include "menu/GiftBoxRewardSingleItem.h"

#include "data/ResourceConstPath.h"
#include "engine/scene/ComponentRegistry.h"
#include "menu/GiftBoxRewardItem.h"

ENGINE_COMPONENT(QM01::GiftBoxRewardSingleItem)

namespace QM01 {

void GiftBoxRewardSingleItem::Resolve() {
  // The image is looked up only together with the shared parts, which Clear resets along with it.
  if (!ResolveCell()) return;
  ItemImg = FindWidget<engine::Image>("Content/ItemRoot/ItemImg");
}

void GiftBoxRewardSingleItem::Clear() {
  GiftBoxRewardCell::Clear();
  ItemImg = {};
}

void GiftBoxRewardSingleItem::SetUp(const RewardItemCarrier& carrier) {
  Resolve();
  IsFlagment =
      carrier.RewardType != RewardItemTypeEnum::Weapon && carrier.PropType == PropEnum::Fragments;
  if (ItemImg) {
    // For fragments the carrier's path can show the weapon they belong to, so the common fragment
    // picture replaces it.
    ItemImg->SetSprite(IsFlagment ? ResourceConstPath::PropSpritePathDic().at(PropEnum::Fragments)
                                  : carrier.SpritePath);
  }
  if (ItemCntText)
    ItemCntText->SetText(GiftBoxRewardItem::WithCount(carrier.DisplayName, carrier.RewardCnt));
  ShowHidden();
}

}  // namespace QM01
