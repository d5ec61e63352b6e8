#pragma once
#include <string>

#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"

namespace QM01 {

class LotteryPanel;
struct LotteryGiftBoxData;

// One of the lottery's daily boxes: closed, wobbling once today's draws reach its threshold,
// open once tapped.
class LotteryGiftBox : public engine::UIElement {
 public:
  bool isPlayingPromptAni = false;
  LotteryGiftBoxData* lotteryGiftBoxData = nullptr;
  engine::Ref<::QM01::LotteryPanel> LotteryPanel;
  engine::Ref<engine::Image> BoxOpenImg;
  engine::Ref<engine::Image> BoxCloseImg;
  engine::Ref<engine::Text> LotteryCnt;
  engine::Ref<engine::Button> Button;

  static void Describe(engine::Fields&) {}

  std::string ComponentName() const override { return "LotteryGiftBox"; }
  void Clear() override;

  void OnInit(LotteryGiftBoxData& data, ::QM01::LotteryPanel& panel);
  void ReflashUI();
  void OnGiftBoxOnClick();

  // The id of this box's wobble.
  std::string PromptAniId() const;

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  void StopPromptAni();
};

}  // namespace QM01
