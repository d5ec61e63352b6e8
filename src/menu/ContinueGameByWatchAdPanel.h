#pragma once
#include <memory>
#include <string_view>

#include "engine/core/Payload.h"
#include "engine/scene/Fields.h"
#include "engine/ui/PanelData.h"
#include "engine/ui/UIPanel.h"
#include "framework/ui/DataPanel.h"
#include "framework/ui/ZRCommonUIData.h"

namespace QM01 {

struct ContinueGameByWatchAdPanelData : engine::PanelData {};

// The revive offer after the player falls in the modes that have one: a dial counting down
// from 9, a watch-ad button and a close button. The game stands still meanwhile, so all of it
// runs on real time. It hides (never closes) and tells the opener once whether play goes on.
class ContinueGameByWatchAdPanel : public HxFramework::DataPanel<ContinueGameByWatchAdPanelData> {
 public:
  static constexpr std::string_view Name = "ContinueGameByWatchAdPanel";
  static constexpr float kCountDownFrom = 9.0f;

  // No payload; the callback hears whether the player continues.
  using OpenData = ZRCommonUIData<engine::Payload, bool>;

  float cutDownTime = 0.0f;
  bool isContinueGame = false;

  static void Describe(engine::Fields&) {}

  void OnInit(const std::shared_ptr<engine::PanelData>& uiData) override;
  void OnOpen(const std::shared_ptr<engine::PanelData>& uiData) override;
  void OnShow() override;
  void OnHide() override;
  void ClearUIComponents() override;

 private:
  void ShowAni();
  void CutDownTime();
  void OnCloseBtnClick();
  void OnWatchAdBtnClick();
  void OnAdPaid();
  void CloseAni();

  std::shared_ptr<OpenData> openData_;
  bool answered_ = false;
};

}  // namespace QM01
