#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Vector2.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneLoadOperation.h"
#include "engine/scene/Sequence.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/SceneSingleton.h"

namespace QM01 {

// The menu root on the interface root of "UIScene": prepares the saved data on the first launch,
// starts the services and the first pages, keeps the banner flag fresh and owns the scene
// changes into the maps and back to the menu.
class UIController : public HxFramework::SceneSingleton<UIController> {
 public:
  static constexpr const char* NewPlayer = "NewPlayer";
  static constexpr const char* NewGuide = "NewGuide";

  engine::Ref<engine::CanvasScaler> MyCanvasScaler;
  // Seconds until the next banner check; the first runs in the first frame.
  float CheckCD = 0.0f;
  engine::Vector2 InitSize{1280.0f, 720.0f};

  static void Describe(engine::Fields&) {}

  void LoadPVPScene(const std::string& sceneName);
  void LoadPVEScene(const std::string& sceneName);
  void LoadMountainSnipeScene(const std::string& sceneName);
  // Back to the menu; `callBack` runs once "UIScene" is up, before the first pages open.
  void LoadUIScene(std::function<void()> callBack);
  // The reference resolution: InitSize, its height grown by the banner when `grow` is true.
  void SetCanvasScaler(bool grow);
  // Runs `callBack` at the end of the current frame.
  void WaitTime(std::function<void()> callBack);

  // The in-match HUD, in the common layer.
  static void OpenGamePanel();

  // Whether the services have said the menu may show.
  bool IsAppOpened() const { return appOpened_; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationQuit() override;

 private:
  using Arrival = std::function<void(std::shared_ptr<engine::SceneLoadOperation>)>;

  engine::Sequence StartUp();
  void OnAppOpened();
  void LoadThroughLoadingPanel(const std::string& sceneName);
  static void OpenFirstPages();
  static engine::Sequence ReturnToMenu(std::function<void()> callBack);
  static engine::Sequence AtEndOfFrame(std::function<void()> callBack);
  // The chosen country's row id, 56 when none matches.
  static void ApplyChosenCountry();
  // False when the chosen language is not a language name.
  static bool ApplyChosenLanguage();
  static void OnLanguageOrCountryChosen();
  static engine::Sequence OpenPagesAfterReload();

  bool appOpened_ = false;
};

}  // namespace QM01
