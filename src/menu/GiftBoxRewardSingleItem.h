#pragma once
#include <string>

#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "profile/RewardItemCarrier.h"

namespace QM01 {

// The one reward of a box that holds a single item.
class GiftBoxRewardSingleItem : public engine::UIElement {
 public:
  static void Describe(engine::Fields&) {}

  std::string ComponentName() const override { return "GiftBoxRewardSingleItem"; }
  void Clear() override;

  void SetUp(const RewardItemCarrier& carrier);

  bool IsFlagment = false;
  engine::Ref<engine::Transform> Content;
  engine::Ref<engine::Transform> EffectRoot;
  engine::Ref<engine::Transform> GetPropsLight;
  engine::Ref<engine::Transform> GetProps;
  engine::Ref<engine::Transform> ItemRoot;
  engine::Ref<engine::Image> ItemImg;
  engine::Ref<engine::Text> ItemCntText;

 protected:
  void OnCreate() override { Resolve(); }

 private:
  void Resolve();
};

}  // namespace QM01
