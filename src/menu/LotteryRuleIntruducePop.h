#pragma once
#include <string>

#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"

namespace QM01 {

// The lottery's rules: the chances of each symbol, in a window that grows in over a backdrop.
class LotteryRuleIntruducePop : public engine::UIElement {
 public:
  static constexpr const char* kTweenId = "LotteryRuleIntruducePop";

  engine::Ref<engine::Transform> BgPanel;
  engine::Ref<engine::Transform> ContentImg;
  engine::Ref<engine::Text> TitleText;
  engine::Ref<engine::Button> CloseBtn;
  engine::Ref<engine::Text> RuleDescText;
  engine::Ref<engine::Text> TxtExplain;

  static void Describe(engine::Fields&) {}

  std::string ComponentName() const override { return "LotteryRuleIntruducePop"; }
  void Clear() override;

  virtual void Show();
  void OnCloseBtnClick();
  void Close();

  // The chances line with the seven symbol names filled in, in order.
  static std::string ExplainText();

 protected:
  void OnCreate() override;
  void OnRelease() override;
};

}  // namespace QM01
