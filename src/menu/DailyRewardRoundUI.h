#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UIElement.h"
#include "menu/DailyRewardDayData.h"
#include "menu/DailyRewardItemUI.h"

namespace QM01 {

class DailyRewardPanel;

// The seven day cells of one round's layout.
class DailyRewardRoundUI : public engine::UIElement {
 public:
  static void Describe(engine::Fields& f) {
    f("RewardItemUIList", &DailyRewardRoundUI::RewardItemUIList);
    f("Day1Item", &DailyRewardRoundUI::Day1Item);
    f("Day2Item", &DailyRewardRoundUI::Day2Item);
    f("Day3Item", &DailyRewardRoundUI::Day3Item);
    f("Day4Item", &DailyRewardRoundUI::Day4Item);
    f("Day5Item", &DailyRewardRoundUI::Day5Item);
    f("Day6Item", &DailyRewardRoundUI::Day6Item);
    f("Day7Item", &DailyRewardRoundUI::Day7Item);
  }

  std::string ComponentName() const override { return "DailyRewardRoundUI"; }
  void Clear() override;

  // Row i of the round goes to cell i.
  void InitUI(DailyRewardPanel& panel,
              const std::vector<std::shared_ptr<DailyRewardDayData>>& days);

  // The round's seven cells in day order, as the template lists them.
  std::vector<engine::Ref<DailyRewardItemUI>> RewardItemUIList;
  // The same cells one by one, for the template's own use.
  engine::Ref<DailyRewardItemUI> Day1Item;
  engine::Ref<DailyRewardItemUI> Day2Item;
  engine::Ref<DailyRewardItemUI> Day3Item;
  engine::Ref<DailyRewardItemUI> Day4Item;
  engine::Ref<DailyRewardItemUI> Day5Item;
  engine::Ref<DailyRewardItemUI> Day6Item;
  engine::Ref<DailyRewardItemUI> Day7Item;

  engine::Ref<DailyRewardPanel> Panel;
  std::vector<std::shared_ptr<DailyRewardDayData>> DayDataList;
};

}  // namespace QM01
