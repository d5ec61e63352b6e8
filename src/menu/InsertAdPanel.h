#pragma once
#include <memory>
#include <string_view>

#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelData.h"
#include "framework/ui/DataPanel.h"
#include "framework/ui/ZRCommonUIData.h"

namespace QM01 {

struct InsertAdPanelData : engine::PanelData {};

// A full-screen cover around interstitials: it fades away, closes, and then lets its opener go on.
class InsertAdPanel : public HxFramework::DataPanel<InsertAdPanelData> {
 public:
  static constexpr std::string_view Name = "InsertAdPanel";

  std::shared_ptr<ZRCommonUIData<>> zrData;
  engine::Ref<engine::Image> BgImg;

  static void Describe(engine::Fields&) {}

  void OnInit(const std::shared_ptr<engine::PanelData>& uiData) override;
  void OnOpen(const std::shared_ptr<engine::PanelData>& uiData) override;
  void OnShow() override;
  void OnHide() override;
  void ClearUIComponents() override;
};

}  // namespace QM01
