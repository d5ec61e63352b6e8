#pragma once
#include <string_view>

#include "engine/core/Payload.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/mvc/Mediator.h"
#include "hud/GamePanelExpan.h"

namespace QM05 {

class GamePanel;

// The HUD's mediator: it binds every in-match view id as it is made and turns each event into a
// call of its panel. While it is registered with the MVC root, its panel is the HUD that game
// code reaches through GamePanelExpan().
class GamePanelMediator : public HxFramework::MVC::Mediator {
 public:
  static constexpr std::string_view NAME = "GameMediator";

  // The panel must implement GamePanelExpan; events reach it only when it is a GamePanel.
  explicit GamePanelMediator(engine::Ref<engine::Component> panel);

  // The open HUD, or null: before the first HUD, after it closes (its mediator removed) and once
  // its object is gone. Every caller checks it.
  static ::QM05::GamePanelExpan* GamePanelExpan();
  // The view component as the HUD panel; null when it is none or gone.
  GamePanel* gamePanel() const;

  void OnRegister() override;
  void OnRemove() override;

  // The revive offers' working lists, from the weapon table.
  void InitWeaponList();
  // The store's and the trial offer's lists for the current game mode.
  void InitChangeWeaponList();

 private:
  static engine::Ref<engine::Component>& published();
  void AddListener(int id, void (GamePanelMediator::*handler)(const engine::Payload&));

  void OnAddNpcToRader(const engine::Payload& p);
  void OnRemovNpcToRader(const engine::Payload& p);
  void OnSetPlayer(const engine::Payload& p);
  void OnRefreshHp(const engine::Payload& p);
  void OnRefreshRedScore(const engine::Payload& p);
  void OnRefreshBlueScore(const engine::Payload& p);
  void OnRefreshPveKillNum(const engine::Payload& p);
  void OnAddKillTips(const engine::Payload& p);
  void OnGameModeIsPve(const engine::Payload& p);
  void OnOpenSwitchWeaponPanle(const engine::Payload& p);
  void OnSwitchEquipWeapon(const engine::Payload& p);
  void OnShowSight(const engine::Payload& p);
  void OnGameOver(const engine::Payload& p);
  void OnHeadShoot(const engine::Payload& p);
  void OnRefreshGrenadeNum(const engine::Payload& p);
  void OnRefreshMedkitNum(const engine::Payload& p);
  void OnAddGrebadeTip(const engine::Payload& p);
  void OnAddHitTip(const engine::Payload& p);
  void OnAddPveSniperTip(const engine::Payload& p);
  void OnRemovePveSniperTip(const engine::Payload& p);
  void OnHideGamePanel(const engine::Payload& p);
  void OnOpenSupplyAmmoPanel(const engine::Payload& p);
  void OnGetDrowWweapon(const engine::Payload& p);
  void OnLeaveDrowWweapon(const engine::Payload& p);
  void OnSetSquat(const engine::Payload& p);
  void OnSwitchWeaponType(const engine::Payload& p);
  void OnWinTip(const engine::Payload& p);
  void OnNoMoreGrenade(const engine::Payload& p);
  void OnNoMoreMedkit(const engine::Payload& p);
  void OnNoMoreAmmo(const engine::Payload& p);
  void OnRefreshWeaponType(const engine::Payload& p);
  void OnOpenTestWeaponPanle(const engine::Payload& p);
  void OnChangeZombieUI(const engine::Payload& p);
  void OnPickUpTestWeapon(const engine::Payload& p);
  void OnPickUpBox(const engine::Payload& p);
  void OnGetProp(const engine::Payload& p);
  void OnLoadingAd(const engine::Payload& p);
};

}  // namespace QM05
