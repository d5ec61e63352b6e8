#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Payload.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/SequenceHandle.h"
#include "engine/scene/Transform.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/PanelData.h"
#include "engine/ui/UIPanel.h"
#include "framework/ui/DataPanel.h"
#include "framework/ui/WidgetIndex.h"
#include "menu/UIController.h"
#include "profile/GameMode.h"

namespace QM01 {

class HomePanelMediator;
class MenuPanel;

struct HomePanelData : engine::PanelData {};

// The home page: the player card and coins, the ways into the modes, the shortcuts with their
// badges, the bar of the next fragment weapon and the 3D character the player turns by
// dragging. Its layout is content/Resources/UI/HomePanel.layout.
class HomePanel : public HxFramework::DataPanel<HomePanelData> {
 public:
  std::shared_ptr<HomePanelMediator> mediator;
  bool isOpenPopPanelOnShow = false;
  bool isGuideOver = false;
  engine::Vector3 UIMapSize{290.0f, 400.0f, 0.0f};
  engine::Vector3 InitMapSize;
  float Amplification = 1.15f;
  float SvSizeX = 0.0f;
  engine::Ref<engine::HorizontalLayoutGroup> HorBtnGrid;
  engine::Ref<engine::Transform> HomePolice;
  engine::Ref<engine::Transform> CameraPoint;
  engine::Vector3 HomePoliceInitAngle;
  engine::Vector3 CameraPointInitAngle;
  engine::SequenceHandle ObtainRewardTimeCutDownCor;
  float CheckCD = 0.0f;
  engine::Vector3 InitGameModeBtnSize;
  float SelectedSize = 1.1f;
  float rotateSpeedX = 0.0f;
  float rotateSpeedY = 0.0f;
  // Fragments won in the last match, flown in at the next show.
  static int& GetSettlementWeaponFragment();
  // The play mode the new-player check saves.
  static std::string& inputMode();

  static constexpr std::string_view Name = "HomePanel";

  static void Describe(engine::Fields&) {}

  void OnInit(const std::shared_ptr<engine::PanelData>& uiData) override;
  void OnOpen(const std::shared_ptr<engine::PanelData>& uiData) override;
  void OnShow() override;
  void OnHide() override;
  void OnClose() override;
  void ClearUIComponents() override;

  // The mediator's redraws.
  void RestartFreeRewardCountdown();
  void DrawPlayerCard();
  void DrawDailyBadge();
  void DrawLotteryBadge();
  void ShowCoinCount(int coins);

  // Marks the mode's button in the mode grid; the game mode itself stays.
  void SelectGameMode(::GameMode mode);
  // Flies `count` fragments into the weapon bar.
  void GetWeaponFragment(int count);
  // Readies the mode tab host for PVE before the PVE button opens the level page.
  void StartPve();
  // The developer data editor, in developer builds; no control of the page calls it.
  void OnOpenModifyGameDataBtnClick();
  // The coins-by-ad pop-up's result.
  void GetCoinByAdCallBack(int coins);
  // One drag over the character, with the pointer's axes as they read now.
  void OnDragCharacter();

  const WidgetIndex& widgets() const { return widgets_; }
  // The panel type's full name, which the tween ids of single animations begin with.
  static std::string TweenName(std::string_view suffix);

 protected:
  void Update() override;

 private:
  void BindButtons();
  void SetFixedTexts();
  void SetUpModeGrid();
  void FindMenuCharacter();
  void ShowMenuCharacter(engine::SceneObject& pivot);
  void DrawEverything();
  void DrawWeaponBar();
  void ApplyABLayout();
  void StartBackgroundScroll();
  void DrawFreeRewardBadge();
  void PulseBadge(std::string_view icon, std::string_view dot, std::string_view suffix, bool due);
  void StartFirstShowCheck();
  void FitBanner();
  void LayOutMapRow();
  void CheckNewPlayer();

  void OpenMenuPage(void (MenuPanel::*opener)());
  void OpenFreeRewards();
  void OpenLottery();
  void OpenWeapons();
  void OpenStore();
  void OpenRate();
  void OpenDailyReward();
  void OpenPlayerInfo();
  void OpenSetting();
  void OpenCoinsByAd();
  void EnterMode(::GameMode mode, int command, std::string_view panel);
  void Share();

  engine::Sequence FreeRewardCountdown();
  engine::Sequence FragmentFly(int count);

  WidgetIndex widgets_;
  engine::Ref<UIController> menuRoot_;
};

}  // namespace QM01
