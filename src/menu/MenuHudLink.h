#pragma once
#include <functional>
#include <string>

#include "hud/HudMenuLink.h"

namespace QM01 {

// The menu's side of what the in-match windows ask: the return to the menu scene through the
// menu root, the settlement's coins and fragments left for the menu bar and the home page, the
// menu bar's current page, the root's canvas scaler and the menu audio.
class MenuHudLink : public QM05::HudMenuLink {
 public:
  void LoadUIScene(std::function<void()> loaded) override;
  void SetSettlementCoin(int coins) override;
  void SetSettlementWeaponFragment(int fragments) override;
  void SetCurMenuUIPanel(engine::UIPanel* page) override;
  void ClearCurMenuUIPanelIf(const engine::UIPanel* page) override;
  void OpenFirstGuide() override;
  void SetCanvasScaler(bool grow) override;
  void PlayMenuSound(const std::string& soundName) override;

  // Installs the menu's link for the rest of the run; the menu's boot calls it once.
  static void Register();
};

}  // namespace QM01
