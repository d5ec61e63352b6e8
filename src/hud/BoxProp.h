/*
 * Holds references to an entry's icon, name and number widgets, which Describe exposes by field
 * name and Clear lets go.
 */
#pragma once
#include <string>

#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"

namespace QM05 {

// One entry of the loot box window.
class BoxProp : public engine::UIElement {
 public:
  engine::Ref<engine::Image> ImgIcon;
  engine::Ref<engine::Text> TxtName;
  engine::Ref<engine::Text> TxtNum;
  static void Describe(engine::Fields& f) {
    f("ImgIcon", &BoxProp::ImgIcon);
    f("TxtName", &BoxProp::TxtName);
    f("TxtNum", &BoxProp::TxtNum);
  }

  std::string ComponentName() const override { return "BoxProp"; }
  // Resets the three references that Describe lists; the widgets' own content is not touched.
  void Clear() override {
    ImgIcon = {};
    TxtName = {};
    TxtNum = {};
  }
};

}  // namespace QM05
