#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Fields.h"
#include "engine/ui/PanelData.h"
#include "engine/ui/UIPanel.h"
#include "framework/ui/DataPanel.h"
#include "framework/ui/ZRCommonUIData.h"
#include "profile/RewardItemCarrier.h"

namespace QM01 {

struct GetNewWeaponPanelData : engine::PanelData {};

// Celebrates a weapon just obtained and makes it the equipped weapon of its type. Unlocking is
// the opener's business. It hides on confirm and is reused by the next weapon.
class GetNewWeaponPanel : public HxFramework::DataPanel<GetNewWeaponPanelData> {
 public:
  static constexpr std::string_view Name = "GetNewWeaponPanel";
  static constexpr std::string_view kTweenId = "GetNewWeaponPanel";

  using OpenData = ZRCommonUIData<RewardItemCarrier>;

  static void Describe(engine::Fields&) {}

  void OnInit(const std::shared_ptr<engine::PanelData>& uiData) override;
  void OnOpen(const std::shared_ptr<engine::PanelData>& uiData) override;
  void OnShow() override;
  void OnHide() override;
  void ClearUIComponents() override;

 protected:
  void Update() override;

 private:
  void InitUI();
  void ShowAni();
  void CloseNewWeaponPanel();

  std::shared_ptr<OpenData> openData_;
  // Openers of a showing that a later opening replaced: they still hear the pop-up hide.
  std::vector<std::shared_ptr<OpenData>> replacedOpeners_;
};

}  // namespace QM01
