#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Fields.h"
#include "engine/ui/PanelData.h"
#include "engine/ui/UIPanel.h"
#include "framework/ui/DataPanel.h"
#include "framework/ui/ZRCommonUIData.h"

namespace QM01 {

struct PromptPopPanelData : engine::PanelData {};

// A short message that grows in, stays two seconds and shrinks away by itself; its close
// button dismisses it at once. It only ever hides, so the next prompt reuses it.
class PromptPopPanel : public HxFramework::DataPanel<PromptPopPanelData> {
 public:
  static constexpr std::string_view Name = "PromptPopPanel";
  // The message grows in, stays, then shrinks away: 2.7 s in all.
  static constexpr float kStaySeconds = 2.0f;

  using OpenData = ZRCommonUIData<std::string>;

  static void Describe(engine::Fields&) {}

  void OnInit(const std::shared_ptr<engine::PanelData>& uiData) override;
  void OnOpen(const std::shared_ptr<engine::PanelData>& uiData) override;
  void OnShow() override;
  void OnHide() override;
  void ClearUIComponents() override;

 private:
  void OnCloseBtnClick();
  void KillTweens();
};

}  // namespace QM01
