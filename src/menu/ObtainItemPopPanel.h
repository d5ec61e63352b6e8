#pragma once
#include <memory>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelData.h"
#include "engine/ui/UIPanel.h"
#include "framework/ui/DataPanel.h"
#include "framework/ui/ZRCommonUIData.h"
#include "menu/ObtainItemPopPageData.h"
#include "profile/RewardItemCarrier.h"

namespace QM01 {

class ObtainItemPopPanelMediator;

struct ObtainItemPopPanelData : engine::PanelData {};

// One reward: a box bursts open and the item comes out, plain with its count or as fragments
// filling towards their weapon, which the new weapon pop-up follows once complete. The pop-up
// grants the item itself as it opens, and hides on confirm.
class ObtainItemPopPanel : public HxFramework::DataPanel<ObtainItemPopPanelData> {
 public:
  static constexpr std::string_view Name = "ObtainItemPopPanel";
  static constexpr std::string_view kTweenId = "ObtainItemPopPanel";
  static constexpr int kOpenGetWeaponPopPanel = 1;

  using OpenData = ZRCommonUIData<RewardItemCarrier>;

  static void Describe(engine::Fields&) {}

  std::shared_ptr<ObtainItemPopPageData> PageData;
  std::shared_ptr<ObtainItemPopPanelMediator> mediator;
  engine::Color RewardFragmentProgressBgColor;
  engine::Color RewardFragmentProgressImgColor;

  void OnInit(const std::shared_ptr<engine::PanelData>& uiData) override;
  void OnOpen(const std::shared_ptr<engine::PanelData>& uiData) override;
  void OnHide() override;
  void OnClose() override;
  void ClearUIComponents() override;

 private:
  bool ShowsFragments() const;
  void SetUpCommon();
  void SetUpItem();
  void ShowSequence();
  void PlainItemAnimation();
  void FragmentsAnimation();
  void TurnLight(const engine::Ref<engine::Image>& light);
  void OnComfirmBtnClick();
};

}  // namespace QM01
