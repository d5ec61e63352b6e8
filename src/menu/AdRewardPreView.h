#pragma once
#include <string>
#include <vector>

#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIElement.h"
#include "menu/AdRewardPreViewItem.h"
#include "profile/RewardItemCarrier.h"

namespace QM01 {

// The strip under a box that shows every content the box can give.
class AdRewardPreView : public engine::UIElement {
 public:
  static void Describe(engine::Fields&) {}

  std::string ComponentName() const override { return "AdRewardPreView"; }
  void Clear() override;

  // One cell per carrier: the template cell first, clones of it after.
  void OnInit(std::vector<RewardItemCarrier> carriers);

  std::vector<RewardItemCarrier> rewardItems;
  std::vector<engine::Ref<AdRewardPreViewItem>> cells;
  engine::Ref<engine::Transform> ItemContent;
  engine::Ref<AdRewardPreViewItem> Item;

 protected:
  void OnCreate() override;
};

}  // namespace QM01
