#pragma once
#include <functional>
#include <memory>
#include <string_view>

#include "engine/scene/Fields.h"
#include "engine/ui/PanelData.h"
#include "engine/ui/UIPanel.h"
#include "framework/ui/DataPanel.h"
#include "framework/ui/ZRCommonUIData.h"

namespace QM01 {

struct GetCoinByADPanelData : engine::PanelData {};

// Offers coins for a rewarded ad. It never touches the balance: the coins go back to the
// opener through the hide callback, after the pop-up has closed.
class GetCoinByADPanel : public HxFramework::DataPanel<GetCoinByADPanelData> {
 public:
  static constexpr std::string_view Name = "GetCoinByADPanel";
  static constexpr int AdRewardCoinCnt = 1200;

  // The opener's coin count (not read) and the callback that receives the coins won.
  using OpenData = ZRCommonUIData<int, int>;

  static void Describe(engine::Fields&) {}

  void OnInit(const std::shared_ptr<engine::PanelData>& uiData) override;
  void OnOpen(const std::shared_ptr<engine::PanelData>& uiData) override;
  void OnShow() override;
  void OnHide() override;
  void ClearUIComponents() override;

  // The tip that the player lacks `amount` coins, shown for about 2.6 s.
  void ShowTip(int amount);

 private:
  void OnBtnWatchADClick();
  void OnCloseBtnClick();
  void OnAdPaid();
  void CloseAni(std::function<void()> then);

  std::shared_ptr<OpenData> openData_;
  bool leaving_ = false;
};

}  // namespace QM01
