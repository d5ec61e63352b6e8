#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Fields.h"
#include "engine/ui/PanelData.h"
#include "engine/ui/UIPanel.h"
#include "framework/ui/DataPanel.h"
#include "framework/ui/ZRCommonUIData.h"
#include "profile/GiftBoxRewardCarrier.h"
#include "profile/RewardItemCarrier.h"

namespace QM01 {

class DailyRewardPanelMediator;

struct DailyRewardPanelData : engine::PanelData {};

// The seven-day sign-in calendar over the home page: once a calendar day the next day of the
// round is claimed with a rewarded ad, and its reward goes to the pop-up that grants it.
class DailyRewardPanel : public HxFramework::DataPanel<DailyRewardPanelData> {
 public:
  static constexpr std::string_view Name = "DailyRewardPanel";
  static constexpr int kOpenGiftBoxObtainItemListPopPanel = 0;
  static constexpr int kOpenGetWeaponPopPanel = 1;

  using OpenData = ZRCommonUIData<int>;
  // Raised after a claim with the claimed row's id.
  using SignedListener = std::function<void(int)>;

  static void Describe(engine::Fields&) {}

  std::shared_ptr<DailyRewardPanelMediator> mediator;
  std::vector<SignedListener> OnSignedListener;

  void OnInit(const std::shared_ptr<engine::PanelData>& uiData) override;
  void OnOpen(const std::shared_ptr<engine::PanelData>& uiData) override;
  void OnShow() override;
  void OnHide() override;
  void OnClose() override;
  void ClearUIComponents() override;

  void OpenObtainNewWeaponPanel(const RewardItemCarrier& carrier);
  void OpenGiftBoxObtainItemsPanel(GiftBoxRewardCarrier carrier);

  // The claim with an ad; the doubled claim, which no control of the calendar offers.
  void OnObtainRewardBtnClick();
  void OnAdObtainRewardBtnClick();

 protected:
  void Update() override;

 private:
  void InitOrReflashUI();
  void ShowAni();
  void OnCloseBtnClick();
  void OnSignedListenerOption(int id);
  void Claim(bool isDouble);
  void OnClaimPaid(bool isDouble);
  void RaiseSigned(int id);

  std::shared_ptr<OpenData> openData_;
  bool leaving_ = false;
};

}  // namespace QM01
