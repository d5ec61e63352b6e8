/*
 * Declares a chapter card that only holds references to its widgets; the page that clones it sets
 * the picture, the name and the tap handler.
 */
#pragma once
#include <string>

#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"

namespace QM01 {

// One chapter card of the mountain-snipe page.
class MountainSnipeChapter : public engine::UIElement {
 public:
  engine::Ref<engine::Button> BtnIcon;
  engine::Ref<engine::Text> TxtName;
  // Active only on the chosen chapter's card.
  engine::Ref<engine::Transform> ImgSelected;

  static void Describe(engine::Fields&) {}

  std::string ComponentName() const override { return "MountainSnipeChapter"; }
  void Clear() override;

 protected:
  void OnCreate() override;
};

}  // namespace QM01
