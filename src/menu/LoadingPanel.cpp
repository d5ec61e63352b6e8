#include "menu/LoadingPanel.h"

#include <string>
#include <utility>

#include "data/Language.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/NextFrame.h"
#include "engine/scene/NextPhysicsStep.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/WaitRealSeconds.h"
#include "menu/PanelProtocol.h"

ENGINE_COMPONENT(QM01::LoadingPanel)

namespace QM01 {

namespace {

// A load with held activation stops here until it may activate.
constexpr float kHeldProgress = 0.9f;

}  // namespace

void LoadingPanel::OnInit(const std::shared_ptr<engine::PanelData>& uiData) {
  TakeOwnData(uiData);
  ProgressBgImg = FindWidget<engine::Image>("ProgressBgImg");
  ProgressImg = FindWidget<engine::Image>("ProgressBgImg/ProgressImg");
  ProgressText = FindWidget<engine::Text>("ProgressText");
  DescText = FindWidget<engine::Text>("DescText");
  if (DescText) DescText->SetText(Language::GetLanguage(LanguageKey::Loading));
}

void LoadingPanel::OnOpen(const std::shared_ptr<engine::PanelData>& uiData) {
  zrData = PanelProtocol::OpenerData<LoadingUIData>(uiData);
}

void LoadingPanel::OnShow() {
  if (ProgressImg) ProgressImg->SetFillAmount(0.0f);
  // A start-game carrier has no sender; the bar then just stands empty.
  if (zrData && zrData->Data.LoadType == LoadType::LoadScene) {
    StartSequence(LoadScene(zrData->Data.SceneName));
  }
}

engine::Sequence LoadingPanel::LoadScene(std::string sceneName) {
  currentProgress = 0;
  const std::shared_ptr<engine::SceneLoadOperation> load =
      engine::SceneManager::LoadSceneAsync(sceneName);
  load->allowSceneActivation = false;
  while (load->progress() < kHeldProgress) {
    // Never backwards: a lower reading leaves the count where it is.
    targetProgress = static_cast<int>(load->progress() * 100.0f);
    // Nothing to count means the load has not moved: read it again next frame, not at once.
    if (currentProgress >= targetProgress) co_await engine::NextFrame();
    co_await CountUp();
  }
  targetProgress = 100;
  co_await CountUp();
  if (zrData && zrData->OnPanelHideCallBack) zrData->OnPanelHideCallBack(load);
  co_await engine::WaitRealSeconds(1.0f);
  Close();
}

engine::Sequence LoadingPanel::CountUp() {
  while (currentProgress < targetProgress) {
    ++currentProgress;
    ShowProgress();
    co_await engine::NextPhysicsStep();
  }
}

void LoadingPanel::ShowProgress() {
  if (ProgressImg) ProgressImg->SetFillAmount(static_cast<float>(currentProgress) / 100.0f);
  if (ProgressText) ProgressText->SetText(std::to_string(currentProgress) + "%");
}

void LoadingPanel::ClearUIComponents() {
  UIPanel::ClearUIComponents();
  ProgressBgImg = {};
  DescText = {};
  ProgressText = {};
  ProgressImg = {};
}

}  // namespace QM01
