#pragma once
#include <string>

#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"

namespace QM05 {

// One NPC health bar over a head.
class CgEnemyHp : public engine::UIElement {
 public:
  // Seconds left before the bar fades.
  float showTime = 0.0f;
  engine::Ref<engine::CanvasGroup> m_CanvasGroup;
  engine::Ref<engine::Image> ImgEnemyHp;
  engine::Ref<engine::Text> TxtName;

  static void Describe(engine::Fields& f) {
    f("showTime", &CgEnemyHp::showTime);
    f("ImgEnemyHp", &CgEnemyHp::ImgEnemyHp);
    f("TxtName", &CgEnemyHp::TxtName);
  }

  // The card's own canvas group, looked up on first use.
  engine::Ref<engine::CanvasGroup> CanvasGroup();

  std::string ComponentName() const override { return "CgEnemyHp"; }
  void Clear() override {
    ImgEnemyHp = {};
    TxtName = {};
  }
};

}  // namespace QM05
