// What the layers below learn of the menu when its library loads: the MVC root's panel-opening
// routes, the match's ways back to the menu and into a new HUD, and the HUD's link to the menu.
#include "engine/scene/Lifetime.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/UILayer.h"
#include "framework/mvc/HxMVCApplication.h"
#include "match/MatchHooks.h"
#include "menu/InsertAdPanel.h"
#include "menu/MenuHudLink.h"
#include "menu/UIController.h"
#include "menu/ViewInteractionManager.h"

namespace {

// Only a running menu answers: a match played without one (the match runner) goes on as before.
engine::Ref<QM01::UIController> MenuRoot() { return QM01::UIController::Existing(); }

const bool kRegistered = [] {
  HxFramework::MVC::HxMVCApplication::SetInteractionSetup(
      [] { HxFramework::MVC::ViewInteractionManagerBase::Create<QM01::ViewInteractionManager>(); });
  QM01::MenuHudLink::Register();
  MatchHooks& hooks = MatchHooks::Current();
  hooks.returnToMenu = [] {
    if (const engine::Ref<QM01::UIController> root = MenuRoot()) {
      root->LoadUIScene(
          [] { engine::PanelManager::Open<QM01::InsertAdPanel>(engine::UILayer::Common); });
    }
  };
  hooks.openGamePanel = [] {
    if (MenuRoot()) QM01::UIController::OpenGamePanel();
  };
  return true;
}();

}  // namespace
