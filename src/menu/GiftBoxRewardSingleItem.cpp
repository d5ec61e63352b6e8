#include "menu/GiftBoxRewardSingleItem.h"

#include "data/ResourceConstPath.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "menu/GiftBoxRewardItem.h"

ENGINE_COMPONENT(QM01::GiftBoxRewardSingleItem)

namespace QM01 {

void GiftBoxRewardSingleItem::Resolve() {
  if (Content) return;
  Content = transform().Find("Content");
  EffectRoot = transform().Find("Content/EffectRoot");
  GetProps = transform().Find("Content/EffectRoot/GetProps");
  GetPropsLight = transform().Find("Content/EffectRoot/GetPropsLight");
  ItemRoot = transform().Find("Content/ItemRoot");
  ItemImg = FindWidget<engine::Image>("Content/ItemRoot/ItemImg");
  ItemCntText = FindWidget<engine::Text>("Content/ItemRoot/ItemCntText");
}

void GiftBoxRewardSingleItem::Clear() {
  Content = EffectRoot = GetProps = GetPropsLight = ItemRoot = {};
  ItemImg = {};
  ItemCntText = {};
}

void GiftBoxRewardSingleItem::SetUp(const RewardItemCarrier& carrier) {
  Resolve();
  IsFlagment =
      carrier.RewardType != RewardItemTypeEnum::Weapon && carrier.PropType == PropEnum::Fragments;
  if (ItemImg) {
    ItemImg->SetSprite(IsFlagment ? ResourceConstPath::PropSpritePathDic().at(PropEnum::Fragments)
                                  : carrier.SpritePath);
  }
  if (ItemCntText)
    ItemCntText->SetText(GiftBoxRewardItem::WithCount(carrier.DisplayName, carrier.RewardCnt));
  if (ItemRoot) ItemRoot->SetLocalScale(engine::Vector3::zero());
  gameObject().SetActive(true);
}

}  // namespace QM01
