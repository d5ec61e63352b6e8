#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PanelData.h"
#include "engine/ui/UIPanel.h"
#include "framework/mvc/Mediator.h"
#include "framework/ui/WidgetIndex.h"
#include "modes/MapCard.h"
#include "modes/MapCardData.h"
#include "profile/CmdEnum.h"

namespace QM01 {

// A map page of the mode tab host: the mode's maps as a scrolling row of cards with the current
// one marked, the coins with their top-up by ad, the settings, Home and Play. The team and zombie
// pages differ in their records, their cards' extras and what Play starts.
class MapPage : public engine::UIPanel {
 public:
  // Every card made so far, the layout's own included; cards are reused, never destroyed.
  std::vector<engine::Ref<MapCard>> MapBtnPoolList;
  // The cards in use, in map order.
  std::vector<engine::Ref<MapCard>> mapBtnList;

  void OnOpen(const std::shared_ptr<engine::PanelData>& uiData) override;
  void OnClose() override;
  void ClearUIComponents() override;

  void InitOrRelashMapUI();
  // An unlocked other map becomes the current one; a locked one shows what it needs.
  void OnSwitchMapBtnClick(const MapCardData& map);
  virtual void OnPlayBtnClick() = 0;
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
  // The page's OnInit, once its mediator is made: registers it, takes the layout's cards into
  // the pool and binds the page's buttons.
  void InitPage(const std::shared_ptr<HxFramework::MVC::Mediator>& pageMediator,
                std::string_view cardTemplate);
  engine::Ref<MapCard> CardOf(int mapId) const;

  // The page's record, refilled from the profile on each open.
  virtual void RefillPageData() = 0;
  virtual int PageCoins() const = 0;
  virtual int PageMapId() const = 0;
  virtual std::size_t MapCount() const = 0;
  virtual const MapCardData& MapEntry(std::size_t k) const = 0;
  // The command that makes a map the mode's current one.
  virtual CmdEnum SwitchCommand() const = 0;

  WidgetIndex widgets_;

 private:
  void BindButtons();

  std::string cardTemplate_;
  std::string mediatorName_;
};

}  // namespace QM01
