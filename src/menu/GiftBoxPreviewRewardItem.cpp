/*
 * Shows one carrier's picture, collapsed to scale zero so that the owning panel can grow it later.
 */
#include "menu/GiftBoxPreviewRewardItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

ENGINE_COMPONENT(QM01::GiftBoxPreviewRewardItem)

namespace QM01 {

void GiftBoxPreviewRewardItem::Resolve() {
  // Content doubles as the marker for parts already found, so Clear has to empty it before a new
  // search can run.
  if (Content) return;
  Content = transform().Find("Content");
  ItemImg = FindWidget<engine::Image>("Content/ItemImg");
}

void GiftBoxPreviewRewardItem::Clear() {
  Content = {};
  ItemImg = {};
}

void GiftBoxPreviewRewardItem::SetUp(const RewardItemCarrier& carrier) {
  Resolve();
  if (ItemImg) ItemImg->SetSprite(carrier.SpritePath);
  if (Content) Content->SetLocalScale(engine::Vector3::zero());
  gameObject().SetActive(true);
}

}  // namespace QM01
