#pragma once
#include <string>

#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "menu/GiftBoxRewardCell.h"
#include "profile/RewardItemCarrier.h"

namespace QM01 {

// The one reward of a box that holds a single item.
class GiftBoxRewardSingleItem : public GiftBoxRewardCell {
 public:
  static void Describe(engine::Fields&) {}

  std::string ComponentName() const override { return "GiftBoxRewardSingleItem"; }
  void Clear() override;

  void SetUp(const RewardItemCarrier& carrier);

  bool IsFlagment = false;
  engine::Ref<engine::Image> ItemImg;

 private:
  void Resolve() override;
};

}  // namespace QM01
