/*
 * Hands the days of a round to its cells by position and drops the cells, panel and days again on
 * Clear.
 */
#include "menu/DailyRewardRoundUI.h"

#include "engine/scene/ComponentRegistry.h"
#include "menu/DailyRewardPanel.h"

ENGINE_COMPONENT(QM01::DailyRewardRoundUI)

namespace QM01 {

void DailyRewardRoundUI::Clear() {
  RewardItemUIList.clear();
  for (engine::Ref<DailyRewardItemUI>* day :
       {&Day1Item, &Day2Item, &Day3Item, &Day4Item, &Day5Item, &Day6Item, &Day7Item})
    *day = {};
  Panel = {};
  DayDataList.clear();
}

void DailyRewardRoundUI::InitUI(DailyRewardPanel& panel,
                                const std::vector<std::shared_ptr<DailyRewardDayData>>& days) {
  Panel = engine::Ref<DailyRewardPanel>(panel);
  DayDataList = days;
  // Stops at the shorter list, so surplus cells keep what they show; an empty cell reference is
  // skipped.
  for (std::size_t i = 0; i < days.size() && i < RewardItemUIList.size(); ++i) {
    if (RewardItemUIList[i]) RewardItemUIList[i]->SetDataAndInitUI(days[i], panel);
  }
}

}  // namespace QM01
