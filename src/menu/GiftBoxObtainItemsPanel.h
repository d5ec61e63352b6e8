#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/Transform.h"
#include "engine/ui/PanelData.h"
#include "engine/ui/TweenSequence.h"
#include "engine/ui/UIPanel.h"
#include "framework/ui/DataPanel.h"
#include "framework/ui/ZRCommonUIData.h"
#include "menu/GiftBoxObtainItemsPageData.h"
#include "menu/GiftBoxRewardItem.h"
#include "profile/GiftBoxRewardCarrier.h"
#include "profile/RewardItemCarrier.h"

namespace QM01 {

class GiftBoxObtainItemsPanelMediator;

struct GiftBoxObtainItemsPanelData : engine::PanelData {};

// Where every reward source hands over its list of rewards: it opens the box, reveals the
// items, shows the fragment progress of a weapon and the weapon the fragments complete, and
// grants the whole list once as it opens. It closes on confirm.
class GiftBoxObtainItemsPanel : public HxFramework::DataPanel<GiftBoxObtainItemsPanelData> {
 public:
  static constexpr std::string_view Name = "GiftBoxObtainItemsPanel";
  static constexpr float kBoxOpenSeconds = 2.5f;

  using OpenData = ZRCommonUIData<GiftBoxRewardCarrier>;

  static void Describe(engine::Fields&) {}

  std::shared_ptr<GiftBoxObtainItemsPanelMediator> mediator;
  std::shared_ptr<GiftBoxObtainItemsPageData> PageData;
  int ShowObtainWeaponIndex = -1;
  std::vector<engine::Ref<GiftBoxRewardItem>> RewardItemList;

  void OnInit(const std::shared_ptr<engine::PanelData>& uiData) override;
  void OnOpen(const std::shared_ptr<engine::PanelData>& uiData) override;
  void OnHide() override;
  void OnClose() override;
  void ClearUIComponents() override;

 protected:
  void Update() override;

 private:
  void MakeBoxes();
  void LayoutMultiItems(const std::vector<RewardItemCarrier>& items);
  void LayoutSingleItem(const RewardItemCarrier& item);
  engine::Ref<GiftBoxRewardItem> NextItemWidget();
  void InitAndCreateFragmentItem(const RewardItemCarrier& carrier);
  void BuildMultiItemSequence();
  void BuildSingleItemSequence();
  void AppendBoxOpening(engine::TweenSequence& sequence);
  void AppendFragmentProgress(engine::TweenSequence& sequence);
  void AppendWeaponRevealAndConfirm(engine::TweenSequence& sequence);
  void OpenBox();
  engine::Sequence StepBoxAnimation(engine::Ref<engine::Animation> animation);
  void OnConfirmBtnClick();

  std::shared_ptr<OpenData> openData_;
  engine::Ref<engine::Transform> box_;
  engine::Ref<engine::Transform> boxEffect_;
  // Whether this opening shows a fragment progress.
  bool showsFragments_ = false;
  bool confirmed_ = false;
};

}  // namespace QM01
