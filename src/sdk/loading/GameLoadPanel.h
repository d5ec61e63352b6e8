#pragma once
#include <memory>

#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "sdk/framework/SceneSingleton.h"

// The boot splash: plays the logo while the menu scene loads with its activation held, then lets
// it activate. It survives that load; the menu's root destroys it once the menu has started.
class GameLoadPanel : public HxSDKFramework::SceneSingleton<GameLoadPanel> {
 public:
  engine::Ref<engine::Image> LoadImg;
  engine::Ref<engine::Image> BlackImg;
  engine::Ref<engine::Image> LogoImg;

  static void Describe(engine::Fields& f) {
    f("LoadImg", &GameLoadPanel::LoadImg);
    f("BlackImg", &GameLoadPanel::BlackImg);
    f("LogoImg", &GameLoadPanel::LogoImg);
  }

 protected:
  void Start() override;

 private:
  void PlayLogo();
  void AllowMenu();

  std::shared_ptr<engine::SceneLoadOperation> menuLoad_;
  engine::Color loadColor_;
};
