#pragma once
#include <memory>
#include <string_view>

#include "engine/scene/Fields.h"
#include "engine/ui/PanelData.h"
#include "framework/ui/DataPanel.h"
#include "modes/PVPSettleMentBoard.h"

namespace QM01 {

struct ZombieSettleMentPanelData : engine::PanelData {};

// The results of a zombie match: the team results with score, gold and a rank by kills on the
// board, the player's gold credited in place of the team coin formula, and no level report.
// From the player's page it goes back to the menu. Nothing in play opens it either. Its layout
// is content/Resources/UI/ZombieSettleMentPanel.layout.
class ZombieSettleMentPanel
    : public HxFramework::DataPanel<ZombieSettleMentPanelData, PVPSettleMentBoard> {
 public:
  static constexpr std::string_view Name = "ZombieSettleMentPanel";

  // The player's board gold, set when the player's line is bound.
  int rewardCoin = 0;

  static void Describe(engine::Fields&) {}

  void OnInit(const std::shared_ptr<engine::PanelData>& uiData) override;

  void PlayerInfoViewOnContinueOption() override;
  int MatchCoins() const override { return rewardCoin; }
  std::string_view AdPlacement() const override { return "ZombieSettlementPanel"; }

 protected:
  std::shared_ptr<PVPSettleMentPanelMediator> MakeMediator() override;
  void OnShowStarted() override {}
};

}  // namespace QM01
