#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PanelData.h"
#include "engine/ui/UIPanel.h"
#include "framework/ui/DataPanel.h"
#include "framework/ui/WidgetIndex.h"

namespace QM01 {

class MenuPanelMediator;

struct MenuPanelData : engine::PanelData {};

// The frame over every menu page: the top bar (player card, coins, settings, title) and the tab
// bar that switches the page below it. Its layout is content/Resources/UI/MenuPanel.layout.
class MenuPanel : public HxFramework::DataPanel<MenuPanelData> {
 public:
  std::shared_ptr<MenuPanelMediator> mediator;
  // The page shown under the bar; each page names itself here when it opens.
  static engine::Ref<engine::UIPanel>& CurMenuUIPanel();
  // The count the bar shows; a coin fly counts up from it.
  int CurCoin = 0;
  // Coins won in the last match, credited at the bar's next show.
  static int& GetSettlementCoin();

  static constexpr std::string_view Name = "MenuPanel";

  static void Describe(engine::Fields&) {}

  void OnInit(const std::shared_ptr<engine::PanelData>& uiData) override;
  void OnOpen(const std::shared_ptr<engine::PanelData>& uiData) override;
  void OnShow() override;
  void OnClose() override;
  void ClearUIComponents() override;

  // The page openers; each does nothing when its page is already shown.
  void OpenHomePanel();
  void OpenLotteryPanel();
  void OpenWeaponPanel();
  void OpenStorePanel();
  void OpenGiftPanel();
  // The mode tab host.
  void OpenLottoryPanel();

  void RefreshPanel();
  void ModifyPlayerBaseInfoUI();
  void GetCoinByAdCallBack(int addCoinCnt);
  void ShowTip(const std::string& str);
  // The mediator's coin redraw; CurCoin stays.
  void ShowCoinCount(int coins);

  const WidgetIndex& widgets() const { return widgets_; }

  // The player card both the bar and the home page draw.
  static void DrawPlayerCard(const WidgetIndex& widgets, int headId, const std::string& flagName,
                             const std::string& name);

 protected:
  void Update() override;

 private:
  void BindButtons();
  void SetFixedTexts();
  void OpenPage(std::string_view page, int layer, std::shared_ptr<engine::PanelData> data);
  void OpenPlayerInfo();
  void OpenSetting();
  void OpenCoinsByAd();
  void SetTitle();

  WidgetIndex widgets_;
};

}  // namespace QM01
