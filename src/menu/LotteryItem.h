#pragma once
#include <string>

#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIElement.h"

namespace QM01 {

// One cell of a lottery reel: the symbol's picture in its quality frame.
class LotteryItem : public engine::UIElement {
 public:
  int Id = 0;
  engine::Ref<engine::Image> Background;
  engine::Ref<engine::Image> QuatityBlue;
  engine::Ref<engine::Image> QuatityPurple;
  engine::Ref<engine::Image> QuatityGold;
  engine::Ref<engine::Image> ItemImg;

  static void Describe(engine::Fields&) {}

  std::string ComponentName() const override { return "LotteryItem"; }
  void Clear() override;

 protected:
  // Each cell made from the template finds its own widgets.
  void OnCreate() override;
};

}  // namespace QM01
