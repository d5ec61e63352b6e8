#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Payload.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PanelData.h"
#include "engine/ui/UIPanel.h"
#include "framework/ui/WidgetIndex.h"
#include "modes/ZombiePageMapData.h"

namespace QM01 {

class SwitchZombieMapButton;
class ZombiePanelMediator;

struct ZombiePanelData : engine::PanelData {};

// The zombie-match page of the mode tab host: the zombie maps as a scrolling row of cards, the
// current one marked; Play starts a zombie match through the matchmaking screen, on a map drawn
// anew at each start when the current one is "Random". Its layout is
// content/Resources/UI/ZombiePanel.layout.
class ZombiePanel : public engine::UIPanel {
 public:
  static constexpr std::string_view Name = "ZombiePanel";

  std::shared_ptr<ZombiePanelMediator> mediator;
  // Every card made so far, the layout's own included; cards are reused, never destroyed.
  std::vector<engine::Ref<SwitchZombieMapButton>> MapBtnPoolList;
  // The cards in use, in map order.
  std::vector<engine::Ref<SwitchZombieMapButton>> mapBtnList;
  std::shared_ptr<ZombiePanelData> mPrivateData;

  static void Describe(engine::Fields&) {}

  void OnInit(const std::shared_ptr<engine::PanelData>& uiData) override;
  void OnOpen(const std::shared_ptr<engine::PanelData>& uiData) override;
  void OnClose() override;
  void ClearUIComponents() override;
  void ProcessMsg(int eventId, const engine::Payload& msg) override;

  void InitOrRelashMapUI();
  void OnSwitchMapBtnClick(const ZombiePageMapData& map);
  void OnPlayBtnClick();
  void OnHomeBtnClick();
  void OnLeftArrowBtnClick();
  void OnRightArrowBtnClick();
  void OnSettingBtnClick();
  void OnAdObtainCoinBtnClick();
  void GetCoinByAdCallBack(int addCoinCnt);
  void UnLockMap(int mapId);
  void OnMapSVValueChanged(engine::Vector2 position);

  // The map the page marks: the saved one, or the first when it is not in the table.
  int HighlightedMapId() const;

  const WidgetIndex& widgets() const { return widgets_; }

 protected:
  void Update() override;

 private:
  void BindButtons();
  static void Launch();

  WidgetIndex widgets_;
};

}  // namespace QM01
