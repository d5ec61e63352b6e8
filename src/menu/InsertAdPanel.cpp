#include "menu/InsertAdPanel.h"

#include <utility>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/Tweens.h"
#include "menu/PanelProtocol.h"

ENGINE_COMPONENT(QM01::InsertAdPanel)

namespace QM01 {

namespace {

constexpr float kFadeSeconds = 0.3f;

}  // namespace

void InsertAdPanel::OnInit(const std::shared_ptr<engine::PanelData>& uiData) {
  TakeOwnData(uiData);
  BgImg = FindWidget<engine::Image>("BgImg");
}

void InsertAdPanel::OnOpen(const std::shared_ptr<engine::PanelData>& uiData) {
  zrData = PanelProtocol::OpenerData<ZRCommonUIData<>>(uiData);
}

void InsertAdPanel::OnShow() {
  if (!BgImg) return engine::PanelManager::Close<InsertAdPanel>();
  // On real time: the pause menu's way home opens the cover over a stopped game.
  engine::Tweens::Fade(*BgImg, 0.0f, kFadeSeconds)
      ->SetUpdate(engine::TweenTime::Real)
      .OnComplete([] { engine::PanelManager::Close<InsertAdPanel>(); });
}

void InsertAdPanel::OnHide() {
  // Taken out first, so the callback runs once even if it opens the cover again.
  if (const std::shared_ptr<ZRCommonUIData<>> data = std::exchange(zrData, nullptr)) {
    if (data->OnPanelHideCallBack) data->OnPanelHideCallBack();
  }
}

void InsertAdPanel::ClearUIComponents() {
  UIPanel::ClearUIComponents();
  BgImg = {};
  mPrivateData = nullptr;
}

}  // namespace QM01
