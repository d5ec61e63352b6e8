#pragma once
#include <optional>
#include <string>

#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "menu/GiftBoxRewardFragmentData.h"

namespace QM01 {

// The fragment progress of the weapon a box's fragments belong to.
class GiftBoxRewardFragments : public engine::UIElement {
 public:
  static void Describe(engine::Fields&) {}

  std::string ComponentName() const override { return "GiftBoxRewardFragments"; }
  void Clear() override;

  // The counts before the box: "P/U", the bar at the whole-number quotient, the window at 0.
  void SetUp(const GiftBoxRewardFragmentData& data);
  // What the progress reaches once the box is granted: min(P + A, U).
  int ReachedCount() const;
  // The bar's fill once the box is granted, as a fraction; 0 when nothing unlocks it.
  float ReachedFill() const;

  std::optional<GiftBoxRewardFragmentData> Data;
  engine::Ref<engine::Transform> Content;
  engine::Ref<engine::Image> WeaponImg;
  engine::Ref<engine::Image> ItemImg;
  engine::Ref<engine::Text> ProcessText;
  engine::Ref<engine::Image> Process;

 protected:
  void OnCreate() override { Resolve(); }

 private:
  void Resolve();
};

}  // namespace QM01
