#pragma once
#include <string>

#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"

namespace QM01 {

// The reward pop-up's plain item: its picture and count before a turning light.
class RewardItemNormal : public engine::UIElement {
 public:
  static void Describe(engine::Fields&) {}

  std::string ComponentName() const override { return "RewardItemNormal"; }
  void Clear() override;

  engine::Ref<engine::Image> CoinLightImg;
  engine::Ref<engine::Text> RewardCntText;
  engine::Ref<engine::Image> ItemBgImg;
  engine::Ref<engine::Image> ItemImg;

  void Resolve();

 protected:
  void OnCreate() override { Resolve(); }
};

}  // namespace QM01
