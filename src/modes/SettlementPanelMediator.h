#pragma once
#include <memory>
#include <string_view>

#include "engine/core/Payload.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/mvc/Mediator.h"
#include "modes/SettledMatch.h"
#include "profile/PVEInfoModel.h"

namespace QM01 {

class SettlementPanel;

// Scores the finished PVE level or mountain-snipe chapter into the results panel's page the moment
// the panel initialises, and writes the progress it earned (battles, passes, unlocks, stars, the
// chapter's level). Coins and fragments are left to the panel.
class SettlementPanelMediator : public HxFramework::MVC::Mediator {
 public:
  static constexpr std::string_view NAME = "SettlementPanelMediator";

  explicit SettlementPanelMediator(engine::Ref<engine::Component> panel);

  engine::Ref<QM01::SettlementPanel> SettlementPanel() const;
  // What this match has already paid; shared by every panel of the same match.
  const std::shared_ptr<SettledMatch>& Settled() const { return settled_; }

  void InitAndRelashPageData();
  void OnRegister() override;

  // Whether `headKills` is more than a third of `of`, in whole numbers: exactly a third is not,
  // and with nothing to compare against only a headshot counts.
  static bool MoreThanAThird(int headKills, int of) {
    return 3LL * headKills > static_cast<long long>(of);
  }

 private:
  void ScorePve(const PVEInfoModel& record, SettlementPageData& page);
  void ScoreMountainSnipe(const PVEInfoModel& record, SettlementPageData& page);
  void UnLockNextLevel();
  void OnWeaponUnLock(const engine::Payload& payload);

  std::shared_ptr<SettledMatch> settled_;
};

}  // namespace QM01
