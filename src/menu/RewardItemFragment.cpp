/*
 * Looks up the fragment item's widgets by their paths and lets go of them on Clear.
 */
#include "menu/RewardItemFragment.h"

#include "engine/scene/ComponentRegistry.h"

ENGINE_COMPONENT(QM01::RewardItemFragment)

namespace QM01 {

void RewardItemFragment::Resolve() {
  // ItemImg stands for the whole set: once it is found, later calls return here, until Clear
  // empties it.
  if (ItemImg) return;
  CoinLightImg = FindWidget<engine::Image>("CoinLightImg");
  ItemImg = FindWidget<engine::Image>("ItemImg");
  RewardCntText = FindWidget<engine::Text>("RewardCntText");
  ProgressBg = FindWidget<engine::Image>("ProgressBg");
  FragmentImg = FindWidget<engine::Image>("ProgressBg/FragmentImg");
  ProgressImg = FindWidget<engine::Image>("ProgressBg/ProgressImg");
}

void RewardItemFragment::Clear() {
  CoinLightImg = ItemImg = ProgressBg = FragmentImg = ProgressImg = {};
  RewardCntText = {};
}

}  // namespace QM01
