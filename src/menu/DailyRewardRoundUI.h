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
  static void Describe(engine::Fields&) {}

  std::string ComponentName() const override { return "DailyRewardRoundUI"; }
  void Clear() override { RewardItemUIList.clear(); }

  // Row i of the round goes to cell i.
  void InitUI(DailyRewardPanel& panel,
              const std::vector<std::shared_ptr<DailyRewardDayData>>& days);

  // The cells "Day1" to "Day7" of the template, in day order.
  std::vector<engine::Ref<DailyRewardItemUI>> RewardItemUIList;

 protected:
  void OnCreate() override;
};

}  // namespace QM01
