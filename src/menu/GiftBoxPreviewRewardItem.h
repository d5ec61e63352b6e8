/*
 * Declares a one-picture widget that looks up its parts on creation, or at set-up if they are not
 * there yet.
 */
#pragma once
#include <string>

#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIElement.h"
#include "profile/RewardItemCarrier.h"

namespace QM01 {

// One picture of what a box may hold.
class GiftBoxPreviewRewardItem : public engine::UIElement {
 public:
  static void Describe(engine::Fields&) {}

  std::string ComponentName() const override { return "GiftBoxPreviewRewardItem"; }
  void Clear() override;

  // Leaves the object active but Content at scale zero, so the picture stays unseen until the
  // caller scales Content up.
  void SetUp(const RewardItemCarrier& carrier);

  engine::Ref<engine::Transform> Content;
  engine::Ref<engine::Image> ItemImg;

 protected:
  void OnCreate() override { Resolve(); }

 private:
  void Resolve();
};

}  // namespace QM01
