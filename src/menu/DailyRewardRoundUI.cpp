#include "menu/DailyRewardRoundUI.h"

#include "engine/scene/ComponentRegistry.h"
#include "profile/DailyRewardModelProxy.h"

ENGINE_COMPONENT(QM01::DailyRewardRoundUI)

namespace QM01 {

void DailyRewardRoundUI::OnCreate() {
  for (int day = 1; day <= DailyRewardModelProxy::kDaysPerRound; ++day) {
    if (const auto cell = FindWidget<DailyRewardItemUI>("Day" + std::to_string(day)))
      RewardItemUIList.push_back(cell);
  }
}

void DailyRewardRoundUI::InitUI(DailyRewardPanel& panel,
                                const std::vector<std::shared_ptr<DailyRewardDayData>>& days) {
  for (std::size_t i = 0; i < days.size() && i < RewardItemUIList.size(); ++i) {
    if (RewardItemUIList[i]) RewardItemUIList[i]->SetDataAndInitUI(days[i], panel);
  }
}

}  // namespace QM01
