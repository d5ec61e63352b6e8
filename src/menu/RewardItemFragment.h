#pragma once
#include <string>

#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"

namespace QM01 {

// The reward pop-up's fragments: the weapon's picture, the count and the bar towards unlocking.
class RewardItemFragment : public engine::UIElement {
 public:
  static void Describe(engine::Fields&) {}

  std::string ComponentName() const override { return "RewardItemFragment"; }
  void Clear() override;

  engine::Ref<engine::Image> CoinLightImg;
  engine::Ref<engine::Image> ItemImg;
  engine::Ref<engine::Text> RewardCntText;
  engine::Ref<engine::Image> ProgressBg;
  engine::Ref<engine::Image> FragmentImg;
  engine::Ref<engine::Image> ProgressImg;

  void Resolve();

 protected:
  void OnCreate() override { Resolve(); }
};

}  // namespace QM01
