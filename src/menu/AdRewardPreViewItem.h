#pragma once
#include <string>

#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIElement.h"

namespace QM01 {

// One cell of a box's preview strip: the picture of one possible content.
class AdRewardPreViewItem : public engine::UIElement {
 public:
  static void Describe(engine::Fields&) {}

  std::string ComponentName() const override { return "AdRewardPreViewItem"; }
  void Clear() override { ItemPropImg = {}; }

  // A missing sprite keeps the cell's picture.
  void Show(const std::string& spritePath);

  engine::Ref<engine::Image> ItemPropImg;

 protected:
  void OnCreate() override;
};

}  // namespace QM01
