/*
 * Fills a cell with a weapon's picture and name, and leaves the item collapsed for the reveal.
 */
#include "menu/GiftBoxRewardWeaponItem.h"

#include "engine/scene/ComponentRegistry.h"

ENGINE_COMPONENT(QM01::GiftBoxRewardWeaponItem)

namespace QM01 {

void GiftBoxRewardWeaponItem::Resolve() {
  if (!ResolveCell()) return;
  WeaponImg = FindWidget<engine::Image>("Content/ItemRoot/WeaponImg");
}

void GiftBoxRewardWeaponItem::Clear() {
  // Emptying the shared parts is what lets the next Resolve search again.
  GiftBoxRewardCell::Clear();
  WeaponImg = {};
}

void GiftBoxRewardWeaponItem::SetUp(const RewardItemCarrier& carrier) {
  Resolve();
  if (WeaponImg) WeaponImg->SetSprite(carrier.SpritePath);
  // No count is added, as a completed weapon's carrier stands for one weapon.
  if (ItemCntText) ItemCntText->SetText(carrier.DisplayName);
  ShowHidden();
}

}  // namespace QM01
