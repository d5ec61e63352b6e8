#pragma once
#include <memory>
#include <string_view>

#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelData.h"
#include "engine/ui/Text.h"
#include "framework/ui/DataPanel.h"
#include "menu/LoadingCarrier.h"

namespace QM01 {

struct LoadingPanelData : engine::PanelData {};

// The progress bar over a map scene that loads with its activation held; the finished load
// goes to the opener's arrival callback, which lets the scene activate.
class LoadingPanel : public HxFramework::DataPanel<LoadingPanelData> {
 public:
  static constexpr std::string_view Name = "LoadingPanel";

  int currentProgress = 0;
  int targetProgress = 0;
  std::shared_ptr<LoadingUIData> zrData;

  engine::Ref<engine::Image> ProgressBgImg;
  engine::Ref<engine::Text> DescText;
  engine::Ref<engine::Text> ProgressText;
  engine::Ref<engine::Image> ProgressImg;

  static void Describe(engine::Fields&) {}

  void OnInit(const std::shared_ptr<engine::PanelData>& uiData) override;
  void OnOpen(const std::shared_ptr<engine::PanelData>& uiData) override;
  void OnShow() override;
  void ClearUIComponents() override;

 private:
  engine::Sequence LoadScene(std::string sceneName);
  // One percent per physics step up to targetProgress.
  engine::Sequence CountUp();
  void ShowProgress();
};

}  // namespace QM01
