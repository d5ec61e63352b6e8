#pragma once
#include <functional>
#include <string>

namespace engine {
class UIPanel;
}

namespace QM05 {

// What the in-match windows ask of the menu above them: the way back to the menu scene, the
// settlement's coins and fragments for the menu bar and the home page to credit, the menu
// bar's current page, the menu root's canvas scaler and the menu audio. The menu installs the real
// one at start-up; without it each call is recorded and logged, so the match side can be played and
// tested alone.
class HudMenuLink {
 public:
  virtual ~HudMenuLink() = default;

  // Back to the menu scene; `loaded` runs once it is up, before its first pages open.
  virtual void LoadUIScene(std::function<void()> loaded);
  // Coins the menu bar credits at its next show.
  virtual void SetSettlementCoin(int coins);
  // Fragments the home page flies at its next show (a count to show, not a credit).
  virtual void SetSettlementWeaponFragment(int fragments);
  // The page shown under the menu bar.
  virtual void SetCurMenuUIPanel(engine::UIPanel* page);
  // Forgets the current page if it is `page`, so a closed panel is never named.
  virtual void ClearCurMenuUIPanelIf(const engine::UIPanel* page);
  // The video tutorial's first showing, when the menu has the tutorial switched on.
  virtual void OpenFirstGuide();
  // The canvas reference resolution, its height grown by the banner when `grow` is true.
  virtual void SetCanvasScaler(bool grow);
  // An interface sound through the menu audio; with no menu the match audio plays it.
  virtual void PlayMenuSound(const std::string& soundName);

  // What the recording link was asked last; -1 while nothing was.
  struct Record {
    int menuLoads = 0;
    int settlementCoin = -1;
    int settlementWeaponFragment = -1;
    const engine::UIPanel* curMenuUIPanel = nullptr;
    int firstGuides = 0;
    // 1 grown, 0 not.
    int canvasGrow = -1;
    int menuSounds = 0;
  };
  const Record& record() const { return record_; }

  static HudMenuLink& Current();
  // Kept for the whole run; tests install their own and put the previous one back.
  static void Install(HudMenuLink& link);

 private:
  Record record_;
};

}  // namespace QM05
