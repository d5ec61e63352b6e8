#include "menu/GiftBoxRewardWeaponItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

ENGINE_COMPONENT(QM01::GiftBoxRewardWeaponItem)

namespace QM01 {

void GiftBoxRewardWeaponItem::Resolve() {
  if (Content) return;
  Content = transform().Find("Content");
  EffectRoot = transform().Find("Content/EffectRoot");
  GetProps = transform().Find("Content/EffectRoot/GetProps");
  GetPropsLight = transform().Find("Content/EffectRoot/GetPropsLight");
  ItemRoot = transform().Find("Content/ItemRoot");
  WeaponImg = FindWidget<engine::Image>("Content/ItemRoot/WeaponImg");
  ItemCntText = FindWidget<engine::Text>("Content/ItemRoot/ItemCntText");
}

void GiftBoxRewardWeaponItem::Clear() {
  Content = EffectRoot = GetProps = GetPropsLight = ItemRoot = {};
  WeaponImg = {};
  ItemCntText = {};
}

void GiftBoxRewardWeaponItem::SetUp(const RewardItemCarrier& carrier) {
  Resolve();
  if (WeaponImg) WeaponImg->SetSprite(carrier.SpritePath);
  if (ItemCntText) ItemCntText->SetText(carrier.DisplayName);
  if (ItemRoot) ItemRoot->SetLocalScale(engine::Vector3::zero());
  gameObject().SetActive(true);
}

}  // namespace QM01
