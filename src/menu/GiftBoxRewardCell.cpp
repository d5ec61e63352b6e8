/*
 * Finds the parts that reward cells share and shows a cell with its item collapsed.
 */
#include "menu/GiftBoxRewardCell.h"

#include "engine/core/Vector3.h"
#include "engine/scene/SceneObject.h"

namespace QM01 {

// A derived Resolve uses the result to look up its own images only on the call that did the
// search.
bool GiftBoxRewardCell::ResolveCell() {
  if (Content) return false;
  Content = transform().Find("Content");
  EffectRoot = transform().Find("Content/EffectRoot");
  GetProps = transform().Find("Content/EffectRoot/GetProps");
  GetPropsLight = transform().Find("Content/EffectRoot/GetPropsLight");
  ItemRoot = transform().Find("Content/ItemRoot");
  ItemCntText = FindWidget<engine::Text>("Content/ItemRoot/ItemCntText");
  return true;
}

void GiftBoxRewardCell::Clear() {
  Content = EffectRoot = GetProps = GetPropsLight = ItemRoot = {};
  ItemCntText = {};
}

void GiftBoxRewardCell::ShowHidden() {
  // Only the item root is collapsed; the effect root lies beside it and keeps its scale.
  if (ItemRoot) ItemRoot->SetLocalScale(engine::Vector3::zero());
  gameObject().SetActive(true);
}

}  // namespace QM01
