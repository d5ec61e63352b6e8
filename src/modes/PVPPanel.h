#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Payload.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PanelData.h"
#include "engine/ui/UIPanel.h"
#include "framework/ui/WidgetIndex.h"
#include "modes/PVPPageMapData.h"

namespace QM01 {

class PVPPanelMediator;
class SwitchMapButton;

struct PVPPanelData : engine::PanelData {};

// The team-match page of the mode tab host: the team maps as a scrolling row of cards, the
// current one marked, each with its MVP progress and box; Play starts a team match on the current
// map through the matchmaking screen, with no fee and no camp choice. Its layout is
// content/Resources/UI/PVPPanel.layout.
class PVPPanel : public engine::UIPanel {
 public:
  static constexpr std::string_view Name = "PVPPanel";

  std::shared_ptr<PVPPanelMediator> mediator;
  // Every card made so far, the layout's own included; cards are reused, never destroyed.
  std::vector<engine::Ref<SwitchMapButton>> MapBtnPoolList;
  // The cards in use, in map order.
  std::vector<engine::Ref<SwitchMapButton>> mapBtnList;
  std::shared_ptr<PVPPanelData> mPrivateData;

  static void Describe(engine::Fields&) {}

  void OnInit(const std::shared_ptr<engine::PanelData>& uiData) override;
  void OnOpen(const std::shared_ptr<engine::PanelData>& uiData) override;
  void OnClose() override;
  void ClearUIComponents() override;
  void ProcessMsg(int eventId, const engine::Payload& msg) override;

  void InitOrRelashMapUI();
  void OnSwitchMapBtnClick(const PVPPageMapData& map);
  void OnMapGiftBoxBtnClick(const PVPPageMapData& map);
  void OnPlayBtnClick();
  void OnHomeBtnClick();
  void OnLeftArrowBtnClick();
  void OnRightArrowBtnClick();
  void OnSettingBtnClick();
  void OnAdObtainCoinBtnClick();
  void GetCoinByAdCallBack(int addCoinCnt);
  void UnLockMap(int mapId);
  void OnMapGiftBoxChangedOption(int mapId);
  void OnMapSVValueChanged(engine::Vector2 position);

  // The map the page marks: the saved one, or the first when it is not in the table.
  int HighlightedMapId() const;

  const WidgetIndex& widgets() const { return widgets_; }

 protected:
  void Update() override;

 private:
  void BindButtons();
  engine::Ref<SwitchMapButton> Card(int mapId) const;
  static void Launch();

  WidgetIndex widgets_;
};

}  // namespace QM01
