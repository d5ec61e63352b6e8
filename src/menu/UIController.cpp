#include "menu/UIController.h"

#include "data/UIUtil.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"

ENGINE_COMPONENT(QM01::UIController)

namespace QM01 {

void UIController::LoadPVPScene(const std::string& sceneName) {
  engine::Log::Info("map loads are not built yet: " + sceneName);
}

void UIController::LoadPVEScene(const std::string& sceneName) {
  engine::Log::Info("map loads are not built yet: " + sceneName);
}

void UIController::LoadMountainSnipeScene(const std::string& sceneName) {
  engine::Log::Info("map loads are not built yet: " + sceneName);
}

void UIController::LoadUIScene(std::function<void()> callBack) {
  engine::Log::Info("the menu scene load is not built yet");
  (void)callBack;
}

void UIController::SetCanvasScaler(bool grow) {
  if (!MyCanvasScaler) return;
  engine::Vector2 size = InitSize;
  if (grow) size.y += UIUtil::BANNER_SIZE();
  MyCanvasScaler->SetReferenceResolution(size);
}

void UIController::WaitTime(std::function<void()> callBack) {
  if (callBack) callBack();
}

}  // namespace QM01
