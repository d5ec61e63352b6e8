#pragma once
#include <cstddef>
#include <memory>
#include <string_view>

#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PanelData.h"
#include "framework/ui/DataPanel.h"
#include "modes/MapPage.h"
#include "modes/PVPPageMapData.h"

namespace QM01 {

class PVPPanelMediator;
class SwitchMapButton;

struct PVPPanelData : engine::PanelData {};

// The team-match page of the mode tab host: each map card carries its MVP progress and box;
// Play starts a team match on the current map through the matchmaking screen, with no fee and
// no camp choice. Its layout is content/Resources/UI/PVPPanel.layout.
class PVPPanel : public HxFramework::DataPanel<PVPPanelData, MapPage> {
 public:
  static constexpr std::string_view Name = "PVPPanel";

  std::shared_ptr<PVPPanelMediator> mediator;

  static void Describe(engine::Fields&) {}

  void OnInit(const std::shared_ptr<engine::PanelData>& uiData) override;
  void OnPlayBtnClick() override;
  void OnMapGiftBoxBtnClick(const PVPPageMapData& map);
  void OnMapGiftBoxChangedOption(int mapId);

 protected:
  void Update() override;

  void RefillPageData() override;
  int PageCoins() const override;
  int PageMapId() const override;
  std::size_t MapCount() const override;
  const MapCardData& MapEntry(std::size_t k) const override;
  CmdEnum SwitchCommand() const override { return CmdEnum::PVPSwitchMap; }

 private:
  static void Launch();
};

}  // namespace QM01
