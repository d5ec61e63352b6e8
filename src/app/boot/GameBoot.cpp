#include "app/boot/GameBoot.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "ads/AdLayer.h"
#include "engine/content/SceneFiles.h"
#include "engine/scene/ObjectRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/PanelManager.h"
#include "framework/mvc/HxMVCApplication.h"
#include "hud/GamePanel.h"

namespace {

// A map scene started on its own stands in for the menu: the MVC root, and the HUD opened over
// the interface root's scaler at its reference resolution before the scene's objects start.
void OpenMatchStandIns() {
  engine::SceneObject::Create("HxMVCApplication")
      ->AddComponent<HxFramework::MVC::HxMVCApplication>();
  if (const auto scaler =
          engine::PanelManager::root()->gameObject().GetComponent<engine::CanvasScaler>())
    scaler->SetReferenceResolution({1280.0f, 720.0f});
  engine::PanelManager::Open<QM05::GamePanel>();
}

}  // namespace

void GameBoot::RegisterAdLayer() { HxSDK::Ad::AdLayer::Register(); }

void GameBoot::InstallStore(const std::optional<std::filesystem::path>& save) {
  if (save) {
    engine::KeyValueStore::Install(std::make_shared<engine::SqliteStore>(*save));
  } else {
    engine::KeyValueStore::Install(std::make_shared<engine::MemoryStore>());
  }
}

void GameBoot::LoadFirstScene(const std::optional<std::string>& scene) {
  engine::SceneFiles::Install();
  if (!scene) {
    engine::SceneManager::LoadScene(0);
    return;
  }
  // The build list starts with the boot scene and the menu; the maps follow.
  const std::vector<std::string> scenes = engine::SceneFiles().BuildList();
  const auto at = std::find(scenes.begin(), scenes.end(), *scene);
  if (at - scenes.begin() >= 2) OpenMatchStandIns();
  engine::SceneManager::LoadScene(*scene);
}

void GameBoot::DestroyAllObjects() {
  engine::ObjectRegistry::DestroyNonPersistent();
  engine::ObjectRegistry::DestroyScene(engine::ObjectRegistry::kPersistentScene);
}
