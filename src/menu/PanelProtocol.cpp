#include "menu/PanelProtocol.h"

#include <utility>

#include "data/UIUtil.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/core/Log.h"
#include "engine/scene/Lifetime.h"
#include "engine/ui/PanelManager.h"
#include "menu/UIController.h"

namespace QM01 {

engine::Ref<engine::UIPanel> PanelProtocol::OpenByName(std::string_view panel, int layer,
                                                       std::shared_ptr<engine::PanelData> data) {
  const std::string path = "UI/" + std::string(panel);
  if (!engine::ResourceFolder::Load<engine::ObjectTemplate>(path)) {
    engine::Log::Info(std::string(panel) + " is not in this build; nothing opens");
    return {};
  }
  return engine::PanelManager::OpenPanel(panel, layer, std::move(data));
}

void PanelProtocol::HideByName(std::string_view panel) {
  for (const engine::Ref<engine::UIPanel>& open : engine::PanelManager::panels()) {
    if (open->panelName() == panel) return engine::PanelManager::Hide(*open);
  }
}

void PanelProtocol::FitBanner(engine::RectTransform& rect, float addedSize, float initSize,
                              bool growCanvas) {
  UIUtil::SetBannerSize(rect, addedSize, initSize);
  // The live root only: a panel shown without the menu scene has no canvas to fit.
  if (const engine::Ref<UIController> root = engine::FindObjectOfType<UIController>()) {
    root->SetCanvasScaler(growCanvas);
  }
}

}  // namespace QM01
