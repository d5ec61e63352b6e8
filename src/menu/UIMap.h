#pragma once
#include <string>

#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"

namespace QM01 {

// The widgets of one map card of the map carousel, which clones the card and fills it. Its
// template is content/Resources/UI/Cards/UIMap.json.
class UIMap : public engine::UIElement {
 public:
  engine::Ref<engine::Image> ImgIcon;
  engine::Ref<engine::Button> ImgLock;
  engine::Ref<engine::Text> TxtUnlockCup;
  engine::Ref<engine::Text> TxtUnlcok;
  engine::Ref<engine::Image> ImgProgress;
  engine::Ref<engine::Text> TxtProgress;
  engine::Ref<engine::Text> TxtWinCup;
  engine::Ref<engine::Text> TxtLostCup;
  engine::Ref<engine::Button> BtnStart;
  engine::Ref<engine::Text> TxtStart;
  engine::Ref<engine::Text> TxtChpater;
  engine::Ref<engine::Text> TxtEntryFee;

  static void Describe(engine::Fields& f);

  std::string ComponentName() const override { return "UIMap"; }
  void Clear() override;
};

}  // namespace QM01
