/*
 * Passes what a match asks of the menu on to the menu's root, panels and audio. Register puts one
 * link behind HudMenuLink, and calls made through that base then arrive here. Requests that need
 * the root go to the base version when no UIController exists.
 */
#include "menu/MenuHudLink.h"

#include <utility>

#include "engine/scene/Lifetime.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/UILayer.h"
#include "engine/ui/UIPanel.h"
#include "menu/AudioControl.h"
#include "menu/GuidePanel.h"
#include "menu/HomePanel.h"
#include "menu/MenuPanel.h"
#include "menu/UIController.h"

namespace QM01 {

// Only a running menu answers; a match played without one (the match runner) keeps the record.
void MenuHudLink::LoadUIScene(std::function<void()> loaded) {
  if (const engine::Ref<UIController> ui = UIController::Existing()) {
    ui->LoadUIScene(std::move(loaded));
    return;
  }
  HudMenuLink::LoadUIScene(std::move(loaded));
}

// Overwrites rather than adds; the amount waits until MenuPanel::OnShow credits it and sets it to
// 0.
void MenuHudLink::SetSettlementCoin(int coins) { MenuPanel::GetSettlementCoin() = coins; }

void MenuHudLink::SetSettlementWeaponFragment(int fragments) {
  HomePanel::GetSettlementWeaponFragment() = fragments;
}

// A null page leaves no current page.
void MenuHudLink::SetCurMenuUIPanel(engine::UIPanel* page) {
  MenuPanel::CurMenuUIPanel() =
      page ? engine::Ref<engine::UIPanel>(*page) : engine::Ref<engine::UIPanel>();
}

void MenuHudLink::ClearCurMenuUIPanelIf(const engine::UIPanel* page) {
  engine::Ref<engine::UIPanel>& cur = MenuPanel::CurMenuUIPanel();
  // Clears only if the page is still current, so one that closes late cannot wipe its successor.
  if (cur.get() == page) cur = {};
}

void MenuHudLink::OpenFirstGuide() {
  if (!GuidePanel::isAddGuide) return;
  if (const engine::Ref<GuidePanel> guide =
          engine::PanelManager::Open<GuidePanel>(engine::UILayer::PopUp))
    guide->first = true;
}

void MenuHudLink::SetCanvasScaler(bool grow) {
  if (const engine::Ref<UIController> ui = UIController::Existing()) {
    ui->SetCanvasScaler(grow);
    return;
  }
  HudMenuLink::SetCanvasScaler(grow);
}

void MenuHudLink::PlayMenuSound(const std::string& soundName) {
  AudioControl::PlayRSSound(soundName);
}

void MenuHudLink::Register() {
  // Static, so the installed link outlives this call.
  static MenuHudLink link;
  QM05::HudMenuLink::Install(link);
}

}  // namespace QM01
