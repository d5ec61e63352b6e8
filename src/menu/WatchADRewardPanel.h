#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/SequenceHandle.h"
#include "engine/ui/PanelData.h"
#include "engine/ui/UIPanel.h"
#include "framework/ui/DataPanel.h"
#include "framework/ui/WidgetIndex.h"
#include "menu/IWatchAdRewardData.h"

namespace QM01 {

class AdRewardBoxItem;
class WatchADRewardPanelMediator;

struct WatchADRewardPanelData : engine::PanelData {};

// The menu bar's free-rewards page: every ad reward with its claims left today, claimed through a
// rewarded ad, and the time left to the midnight refill. Its layout is
// content/Resources/UI/WatchADRewardPanel.layout.
class WatchADRewardPanel : public HxFramework::DataPanel<WatchADRewardPanelData> {
 public:
  static constexpr std::string_view Name = "WatchADRewardPanel";
  static constexpr int kOpenGiftBoxObtainItemListPopPanel = 0;

  static void Describe(engine::Fields&) {}

  std::vector<engine::Ref<AdRewardBoxItem>> BoxItemUIPoolList;
  // The items in use, in entry order.
  std::vector<engine::Ref<AdRewardBoxItem>> BoxItemShowUIList;
  int boxItemShowUIMaxIndex = -1;
  engine::SequenceHandle CutDownTimeCoroutine;
  engine::SequenceHandle ObtainRewardTimeCutDownCor;
  // One preview-hiding action per box item.
  std::vector<std::function<void()>> HideItemPreViewAction;
  std::shared_ptr<WatchADRewardPanelMediator> mediator;

  void OnInit(const std::shared_ptr<engine::PanelData>& uiData) override;
  void OnOpen(const std::shared_ptr<engine::PanelData>& uiData) override;
  void OnShow() override;
  void OnHide() override;
  void OnClose() override;
  void ClearUIComponents() override;

  // The claims of the entry with that id changed.
  void OnEnableObtainCntChanged(int id);
  void OnAdRewardLastObtainRewardTimeChagned();
  // One claim of the entry: counted first, then its items go to the reward pop-up.
  void ObtainRewardOption(const IWatchAdRewardData& entry);
  void HideItemPreViews();
  bool IsFree() const;

  const WidgetIndex& Widgets() const { return widgets_; }

 protected:
  void Update() override;

 private:
  void BuildList();
  void ReflashItems();
  void ShowAni();
  void StartObtainRewardTimeCutDown();
  void StopSequences();
  void OnCloseBtnClick();
  void LeaveForHome();
  engine::Sequence CutDownTime();
  engine::Sequence ObtainRewardTimeCutDown();

  WidgetIndex widgets_;
  bool closing_ = false;
};

}  // namespace QM01
