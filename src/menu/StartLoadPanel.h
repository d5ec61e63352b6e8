/*
 * Declares the start-up progress panel, whose Update drives two time counters and whose widgets
 * are found in OnInit and released in ClearUIComponents.
 */
#pragma once
#include <memory>
#include <string_view>

#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelData.h"
#include "engine/ui/Text.h"
#include "framework/ui/DataPanel.h"

namespace QM01 {

struct StartLoadPanelData : engine::PanelData {};

// A short start-up bar that hands over to the home page and the menu bar.
class StartLoadPanel : public HxFramework::DataPanel<StartLoadPanelData> {
 public:
  static constexpr std::string_view Name = "StartLoadPanel";

  // Seconds the bar takes to fill; Update divides by it, so it must not be zero.
  float WiatTime = 5.0f;
  float CurTime = 0.0f;
  // Seconds held since CurTime reached WiatTime, a duration and not a point in time.
  float StartTime = 0.0f;

  engine::Ref<engine::Image> ProgressBgImg;
  engine::Ref<engine::Text> DescText;
  engine::Ref<engine::Text> ProgressText;
  engine::Ref<engine::Image> ProgressImg;

  static void Describe(engine::Fields&) {}

  void OnInit(const std::shared_ptr<engine::PanelData>& uiData) override;
  void OnShow() override;
  void ClearUIComponents() override;

 protected:
  void Update() override;
};

}  // namespace QM01
