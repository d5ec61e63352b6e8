#include "menu/PanelProtocol.h"

#include "data/UIUtil.h"
#include "engine/scene/Lifetime.h"
#include "engine/ui/PanelManager.h"
#include "menu/UIController.h"

namespace QM01 {

void PanelProtocol::HideByName(std::string_view panel) {
  for (const engine::Ref<engine::UIPanel>& open : engine::PanelManager::panels()) {
    if (open->panelName() == panel) return engine::PanelManager::Hide(*open);
  }
}

void PanelProtocol::FitBanner(engine::RectTransform& rect, float addedSize, float initSize,
                              bool growCanvas) {
  UIUtil::SetBannerSize(rect, addedSize, initSize);
  // The live root only: a panel shown without the menu scene has no canvas to fit.
  if (const engine::Ref<UIController> root = UIController::Existing()) {
    root->SetCanvasScaler(growCanvas);
  }
}

}  // namespace QM01
