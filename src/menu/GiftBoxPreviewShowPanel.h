/*
 * Declares a panel that keeps its pool of picture widgets apart from the list of those used by the
 * current opening. OnOpen rebuilds that list from the pool, and OnShow animates only what is in
 * it.
 */
#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PanelData.h"
#include "engine/ui/UIPanel.h"
#include "framework/ui/DataPanel.h"
#include "framework/ui/ZRCommonUIData.h"
#include "menu/GiftBoxPreviewRewardItem.h"
#include "profile/RewardItemCarrier.h"

namespace QM01 {

struct GiftBoxPreviewShowPanelData : engine::PanelData {};

// The pictures of what a box may hold, before it is opened. It hides on confirm and keeps its
// picture widgets for the next preview.
class GiftBoxPreviewShowPanel : public HxFramework::DataPanel<GiftBoxPreviewShowPanelData> {
 public:
  static constexpr std::string_view Name = "GiftBoxPreviewShowPanel";
  // Shared by OnShow and OnHide, which can so stop the running sequence without keeping a handle
  // to it.
  static constexpr std::string_view kTweenId = "GiftBoxPreviewShowPanel";

  using OpenData = ZRCommonUIData<std::vector<RewardItemCarrier>>;

  static void Describe(engine::Fields&) {}

  void OnInit(const std::shared_ptr<engine::PanelData>& uiData) override;
  void OnOpen(const std::shared_ptr<engine::PanelData>& uiData) override;
  void OnShow() override;
  void OnHide() override;
  void ClearUIComponents() override;

  // Grows to the largest preview shown and is emptied only by ClearUIComponents.
  std::vector<engine::Ref<GiftBoxPreviewRewardItem>> RewardItemUIPoolList;
  std::vector<engine::Ref<GiftBoxPreviewRewardItem>> RewardUIElement;
  // The last pool slot handed out in this opening, or -1 when none has been.
  int MaxRewardItemIndex = -1;

 private:
  engine::Ref<GiftBoxPreviewRewardItem> NextWidget();
  void OnConfirmBtnClick();

  std::shared_ptr<OpenData> openData_;
  engine::Vector3 confirmPosition_;
};

}  // namespace QM01
