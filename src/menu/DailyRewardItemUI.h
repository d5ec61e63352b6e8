#pragma once
#include <memory>
#include <string>

#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "menu/DailyRewardDayData.h"

namespace QM01 {

class DailyRewardPanel;

// One day cell of the calendar: the reward text, the quality frame and the claimed, claimable
// or not-yet layer. The item picture belongs to the cell's template.
class DailyRewardItemUI : public engine::UIElement {
 public:
  static void Describe(engine::Fields&) {}

  std::string ComponentName() const override { return "DailyRewardItemUI"; }
  void Clear() override;

  void SetDataAndInitUI(std::shared_ptr<DailyRewardDayData> day, DailyRewardPanel& panel);
  void ReflashUI();
  // A claim of row `id`: the cell of that row turns to its claimed layer.
  void OnSignedCallBack(int id);

  // "Name<color=#FFFFFF>X3</color>": a lone prop shows its count even when it is 1; a cell of
  // several items shows counts from 2 up.
  static std::string RewardText(const DailyRewardDayData& day);

  std::shared_ptr<DailyRewardDayData> Data;
  engine::Ref<DailyRewardPanel> Panel;
  engine::Ref<engine::Text> DayText;
  engine::Ref<engine::Text> RewardCntText;

 protected:
  void OnCreate() override;

 private:
  void ShowStateLayer();
};

}  // namespace QM01
