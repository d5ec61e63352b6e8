#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/LanguageKey.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PanelData.h"
#include "framework/ui/DataPanel.h"
#include "framework/ui/WidgetIndex.h"
#include "hud/GamePageData.h"
#include "hud/StoreWindowType.h"
#include "profile/PropEnum.h"

namespace QM05 {

class GamePanel;

// The store's open data; any other open data is ignored.
struct GameStorePanelData : engine::PanelData {};

// The store: equip an owned weapon, or watch an ad for grenades, medkits or gold. Opened over
// the HUD during a match (which stops play for it) and from the menu bar's store tab; what it
// does depends on whether a HUD was open when it was made. Its layout is
// content/Resources/UI/GameStorePanel.layout.
class GameStorePanel : public HxFramework::DataPanel<GameStorePanelData> {
 public:
  static constexpr std::string_view Name = "GameStorePanel";

  engine::Ref<GamePanel> gamePanel;
  std::shared_ptr<GamePageData> gamePageData;
  std::vector<engine::Ref<engine::SceneObject>> changeWeaponBtnList;
  std::string weaponPath = "WeaponUI/";

  static void Describe(engine::Fields& f) { f("weaponPath", &GameStorePanel::weaponPath); }

  void OnInit(const std::shared_ptr<engine::PanelData>& uiData) override;
  void OnOpen(const std::shared_ptr<engine::PanelData>& uiData) override;
  void OnShow() override;
  void OnHide() override;
  void OnClose() override;

  void SwitchStoreWindow(StoreWindowType type);
  void InitChangeWeaponList();
  void OpenChangeWeapon();
  void CreateGrenadeWindow();
  void CreateBloodPackWindow();
  void WatchAdGetGold();
  // The reward pop-up with `count` of `prop`; the pop-up credits it.
  void GetGood(PropEnum prop, int count);

  // Whether a HUD was open when the store was made.
  bool InMatch() const { return inMatch_; }
  // Set once a way out was taken: the window is animating away and every button is off.
  bool IsLeaving() const { return leaving_; }
  const WidgetIndex& widgets() const { return widgets_; }

 private:
  void BindButtons();
  void SetFixedTexts();
  void CreateAdWindow(std::string_view tile, ::LanguageKey name, int command, PropEnum prop);
  void PressOwnedWeapon(const QM01::WeaponModel& weapon);
  void FitList(std::string_view templateName, float rowHeight);
  void PlayButtonSound() const;
  // Every way out during a match: play resumes, the buttons go dead and the window closes
  // after its animation, which runs on real time; `payOut` runs first, exactly once.
  void Leave(const std::function<void()>& payOut = {});

  WidgetIndex widgets_;
  bool inMatch_ = false;
  bool leaving_ = false;
};

}  // namespace QM05
