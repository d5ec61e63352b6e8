#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/mvc/Mediator.h"
#include "menu/DailyRewardDayData.h"
#include "menu/DailyRewardPageData.h"
#include "profile/RewardItemCarrier.h"
#include "profile/WeaponEnum.h"

namespace QM01 {

class DailyRewardPanel;

// Builds the calendar of the current round from the saved sign-in progress, saves a claim and
// hands its reward to the pop-up that grants it.
class DailyRewardPanelMediator : public HxFramework::MVC::Mediator {
 public:
  static constexpr std::string_view NAME = "DailyRewardPanelMediator";
  static constexpr int kCalendarRows = 14;
  // Paid for a reward that cannot be given: an owned weapon, no fragment weapon left.
  static constexpr int kSubstituteGold = 1000;

  explicit DailyRewardPanelMediator(engine::Ref<engine::Component> panel);

  std::shared_ptr<DailyRewardPageData> PageData;

  // What keeps the table from serving every day of both rounds; empty when it serves them.
  static std::optional<std::string> TableFault();

  void InitPageData();
  // Saves the claim of `day` and opens the pop-up that grants its reward.
  void OnSignOption(const DailyRewardDayData& day, bool isDouble);

  static std::optional<RewardItemCarrier> DailyRewardItemDataToRewardItemCarrier(
      const DailyRewardItemData& item, bool isDouble);
  static RewardItemCarrier CreateRewardItemCarrierGold();
  static bool CheckWeaponIsUnLock(WeaponEnum weapon);

  ::QM01::DailyRewardPanel* DailyRewardPanel() const;
};

}  // namespace QM01
