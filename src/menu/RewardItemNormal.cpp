/*
 * Looks up the plain item's widgets by name and drops them on Clear.
 */
#include "menu/RewardItemNormal.h"

#include "engine/scene/ComponentRegistry.h"

ENGINE_COMPONENT(QM01::RewardItemNormal)

namespace QM01 {

void RewardItemNormal::Resolve() {
  // A set ItemImg means the lookups are done; Clear empties it so they can run again.
  if (ItemImg) return;
  CoinLightImg = FindWidget<engine::Image>("CoinLightImg");
  RewardCntText = FindWidget<engine::Text>("RewardCntText");
  ItemBgImg = FindWidget<engine::Image>("ItemBgImg");
  ItemImg = FindWidget<engine::Image>("ItemImg");
}

void RewardItemNormal::Clear() {
  CoinLightImg = ItemBgImg = ItemImg = {};
  RewardCntText = {};
}

}  // namespace QM01
