/*
 * Runs a timed progress bar frame by frame, then replaces itself with the home and menu panels.
 * Update adds frame time to one counter until the bar's time is reached, then to a second one for
 * a short hold. OnInit must have found the widgets first, though a missing one is skipped.
 */
#include "menu/StartLoadPanel.h"

#include <cmath>
#include <string>

#include "data/UIUtil.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/UILayer.h"

ENGINE_COMPONENT(QM01::StartLoadPanel)

namespace QM01 {

namespace {

constexpr float kHandOverSeconds = 0.5f;

}  // namespace

void StartLoadPanel::OnInit(const std::shared_ptr<engine::PanelData>& uiData) {
  TakeOwnData(uiData);
  ProgressBgImg = FindWidget<engine::Image>("ProgressBgImg");
  ProgressImg = FindWidget<engine::Image>("ProgressBgImg/ProgressImg");
  ProgressText = FindWidget<engine::Text>("ProgressText");
  DescText = FindWidget<engine::Text>("DescText");
}

void StartLoadPanel::OnShow() {
  if (ProgressImg) ProgressImg->SetFillAmount(0.0f);
  if (ProgressText) ProgressText->SetText("0%");
}

void StartLoadPanel::Update() {
  const float dt = engine::Time::deltaTime();
  CurTime += dt;
  if (ProgressImg) {
    // The percentage is read back from the image, so text and bar agree: 1.25 of 5 seconds gives a
    // fill of 0.25 and "25%".
    ProgressImg->SetFillAmount(CurTime / WiatTime);
    // Halves go to the even neighbour under the default rounding mode.
    const int percent = static_cast<int>(std::nearbyint(ProgressImg->fillAmount() * 100.0f));
    if (ProgressText) ProgressText->SetText(std::to_string(percent) + "%");
  }
  // Only an A/B group of "-1" sees the bar fill over its whole time.
  if (UIUtil::GetABConfigs() != "-1") CurTime = WiatTime;
  // The frame that reaches the full time falls through, so its own time already counts towards the
  // hold.
  if (CurTime < WiatTime) return;
  StartTime += dt;
  if (StartTime < kHandOverSeconds) return;
  Close();
  engine::PanelManager::OpenPanel("HomePanel", engine::UILayer::Common);
  engine::PanelManager::OpenPanel("MenuPanel", engine::UILayer::PopUp);
}

void StartLoadPanel::ClearUIComponents() {
  UIPanel::ClearUIComponents();
  ProgressBgImg = {};
  DescText = {};
  ProgressText = {};
  ProgressImg = {};
}

}  // namespace QM01
