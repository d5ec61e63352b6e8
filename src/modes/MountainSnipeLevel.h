#pragma once
#include <string>

#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"

namespace QM01 {

// One numbered level of a mountain-snipe chapter; it only shows progress and takes no taps.
class MountainSnipeLevel : public engine::UIElement {
 public:
  engine::Ref<engine::Button> BtnStart;
  engine::Ref<engine::Transform> ImgSelected;
  engine::Ref<engine::Transform> ImgPass;
  engine::Ref<engine::Text> TxtID;

  static void Describe(engine::Fields&) {}

  std::string ComponentName() const override { return "MountainSnipeLevel"; }
  void Clear() override;

  void Draw(int index, bool selected, bool passed);

 protected:
  void OnCreate() override;
};

}  // namespace QM01
