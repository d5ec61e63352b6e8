#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Payload.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "framework/ui/DataPanel.h"
#include "framework/ui/WidgetIndex.h"
#include "hud/GamePageData.h"
#include "hud/GamePanelExpan.h"
#include "hud/MarkerMap.h"
#include "hud/StoreWindowType.h"
#include "profile/WeaponModel.h"
#include "profile/WeaponType.h"

namespace engine {
class Camera;
class ScreenProjection;
}  // namespace engine

namespace QM05 {

class BoxProp;
class CgEnemyHp;
class GamePanelMediator;

// The HUD's open data; nobody hands one in.
struct GamePanelData : engine::PanelData {};

// The in-match HUD: turns touches into in-match commands and the match's events into displays.
// Its layout is content/Resources/UI/GamePanel.layout.
class GamePanel : public HxFramework::DataPanel<GamePanelData>, public GamePanelExpan {
 public:
  static constexpr std::string_view Name = "GamePanel";

  float m_RockerMaxDir = 100.0f;
  float m_RadarZoom = 2.0f;
  float m_RadarMapZoom = 0.5f;
  float m_RadarRadius = 100.0f;
  float m_KillTipsShowTime = 3.0f;
  float m_KillTipsHight = 40.0f;
  float m_KillTipsSpace = 10.0f;
  float m_KillTipsMoveSpeed = 30.0f;
  engine::Color m_AllyNameColor{52 / 255.0f, 143 / 255.0f, 212 / 255.0f, 1.0f};
  engine::Color m_EnemyNameColor{1.0f, 186 / 255.0f, 0.0f, 1.0f};
  std::string weaponPath = "WeaponUI/";

  static void Describe(engine::Fields& f);

  // Set at every initialisation; the mode panels read it before their start interstitial.
  static bool& IsShowAdToPlayGame();

  std::shared_ptr<GamePanelMediator> gamePanelMediator;
  std::shared_ptr<GamePageData> gamePageData;
  int m_MoveRockerId = -1;
  int m_LookRockerId = -1;
  engine::Vector3 m_RockerOriginPos;
  float m_XProportion = 1.0f;
  float m_YProportion = 1.0f;
  int m_UIWeaponType = 0;
  float MapSize = 200.0f;
  bool isShowed = false;
  std::vector<engine::Ref<BoxProp>> BoxPropList;
  engine::Vector3 BoxPos;
  // World markers by the object they follow; hit tips with the direction each points to.
  MarkerMap<engine::Image> m_GrenadeTip;
  struct HitTip {
    engine::Ref<engine::Image> tip;
    engine::Vector3 direction;
    // The camera's turn the arrow was last pointed for, and the turn that gave it.
    engine::Quaternion seenCamera = engine::Quaternion::identity();
    engine::Quaternion pointed = engine::Quaternion::identity();
    bool aimed = false;
  };
  std::vector<HitTip> m_HitTipDic;
  MarkerMap<engine::Image> m_SniperTip;
  MarkerMap<CgEnemyHp> m_NpcHpDic;

  // The panel hooks.
  void OnInit(const std::shared_ptr<engine::PanelData>& uiData) override;
  void OnShow() override;
  void OnClose() override;

  // GamePanelExpan.
  void RefreshGameTime(int time) override;
  void SwitchWeaponCountDown(int time) override;
  void RefreshMagazine(QM01::WeaponType weaponType, int clipAmmoNum, int ammo) override;
  void RefresbStar(float size) override;
  void CreateDamage(const std::string& damage, engine::Vector3 pos, bool isHeadShoot) override;
  void RefreshHelmetDurability(float durability) override;
  void RefreshShoesDurability(float durability) override;
  void ShowNpcHp(engine::Ref<engine::Transform> tf, float hp, const std::string& enemyName,
                 bool isEnemy) override;
  void RemoveNpcHp(engine::Ref<engine::Transform> tf) override;
  void ChangeStarColor(bool hasEnemy) override;
  void ShowInvincibleTime(float time) override;
  void ShowReviveTime(float time) override;
  void ZombieBuffing(bool b) override;
  void ZombieSkillCD(float value) override;
  void ZombieCountDown(float value) override;
  void ZombieAttackUp(int value) override;
  void PoisonUpdate(engine::Ref<engine::Transform> tf) override;
  void PoisonHit() override;
  void ShowWidget(const std::string& name, bool shown) override { Show(name, shown); }

  // Radar and world markers.
  void AddNpcToRader(engine::Ref<engine::Transform> npc, bool isEnemy);
  void RemoveNpcToRader(engine::Ref<engine::Transform> npc);
  void AddGrenadeTip(engine::Ref<engine::Transform> grenade, float time);
  void AddHitTip(engine::Vector3 direction);
  void AddPveSniperTip(engine::Ref<engine::Transform> npc, float time);
  void RemovePveSniperTip(engine::Ref<engine::Transform> npc);

  // Status displays and feeds.
  void RefreshHp(float hp);
  void RefreshRedScore(int score);
  void RefreshBlueScore(int score);
  void RefreshPveKillNum(const std::string& num);
  void RefreshGrenadeNum(int num);
  void RefreshMedkitNum(int num);
  void AddKillTips(const std::string& killerName, const std::string& victimName, bool isEnemy,
                   const std::string& weaponName, bool headShoot);
  void HeadShoot();
  void ShowSight(bool b);
  void NoMoreAmmo();
  void ChangeZombieUI();
  void GetProp(const std::string& prop);
  void WhetherPveSetUi(bool isPve);
  void ClosePanel();

  // Controls and their windows.
  void SwitchWeaponType(int weaponType);
  void RefreshWeaponType(int weaponType);
  void SetSquat(bool isSquat);
  void OpenSupplyAmmoPanel(int num);
  void SwitchNextWeapon();
  void SupplyAmmo();
  void GetDrowWweapon(const std::string& weaponName);
  void LeaveDrowWweapon(const std::string& weaponName);
  void PickUpWeapon(const std::string& weaponName);
  void NoMoreGrenade();
  void NoMoreMedkit();
  void OpenBox(const engine::Payload& prop);
  void OpenStoreOn(StoreWindowType window);

  // The weapon-switch window and the trial offer.
  void OpenSwitchWeaponPanle(QM01::WeaponType weaponType);
  void ReviveSwitchWeaponType(QM01::WeaponType weaponType);
  void RefreshReviveWeapons();
  void HideSwitchWeaponPanle();
  void ShowOperateTip();
  // Starts the offer's sequence: 0.2 s of real time, then a draw; `open` shows the window.
  void OpenPveTestWeapon(bool open);
  void PickUpTestWeapon(QM01::WeaponModel* weapon, const std::function<void()>& take);

  // The match end.
  void WinTip(bool isWin);
  void GameOver();
  void LoadingAd();

  // A widget of the panel by its name, searched below the panel; empty when there is none.
  engine::Ref<engine::Transform> Widget(std::string_view name) const;
  // The HUD's kill feed rows, oldest first.
  const std::vector<engine::Ref<engine::CanvasGroup>>& KillTipsList() const {
    return m_KillTipsList;
  }

 protected:
  void Update() override;

 private:
  template <class T>
  engine::Ref<T> W(std::string_view name) const {
    const engine::Ref<engine::Transform> t = Widget(name);
    return t ? t->gameObject().GetComponent<T>() : engine::Ref<T>();
  }
  // W kept in `slot` for the frame steps, looked up again only while it reads empty.
  template <class T>
  const engine::Ref<T>& Held(engine::Ref<T>& slot, std::string_view name) const {
    if (!slot) slot = W<T>(name);
    return slot;
  }
  void Show(std::string_view name, bool shown) const;
  bool Shown(std::string_view name) const;
  void SetText(std::string_view name, const std::string& text) const;
  void SetFill(std::string_view name, float fill) const;
  void ShowImage(std::string_view name, const std::string& path) const;

  void IndexWidgets();
  void ComputeCanvasScale();
  void BindControls();
  void SetFixedTexts();
  void ApplyModeLayout();
  void SetUpRadar();
  void ShowModeTip();
  void RefreshInformation();
  void SelectSlot(int weaponType);
  void Send(int command, engine::Payload payload = {}) const;
  void Click(int command) const;

  // Frame steps.
  void HandleTouches();
  void PlaceStick(engine::Vector2 canvasPoint);
  void MoveStick(engine::Vector2 canvasPoint);
  void ReleaseStick();
  void StepKillTips(float dt);
  void StepHitFlash(float dt);
  void StepStar(float dt);
  void StepWarnings(float dt);
  void StepAimSlider();
  void StepBoxDistance();
  // The markers over the world take the frame's main camera, or none.
  void StepRadar(const engine::ScreenProjection* view);
  void TurnRadarArrow(engine::Transform& arrow, const engine::Transform& player);
  void StepGrenadeTips(const engine::ScreenProjection* view);
  void StepHitTips(const engine::ScreenProjection* view);
  void StepSniperTips(const engine::ScreenProjection* view);
  void StepNpcHp(float dt, const engine::ScreenProjection* view);
  void SweepMarkers();
  // Puts a marker at the screen point of a world position.
  void PlaceAtWorld(const engine::ScreenProjection& view, engine::RectTransform& marker,
                    engine::Vector3 world) const;

  engine::Sequence ShowBrollyHop();
  void BindWeaponWindows();
  void EquipOffer(const ReviveWeapon& offer, int slot);
  engine::Sequence OfferTestWeapon(bool open);
  void TakeTestWeapon();
  void DeclineTestWeapon(bool drawNext);
  void DrawNextTestWeapon();
  void ShowTestWeapon(const std::string& name);
  void BindTestButtons(std::function<void()> take, std::function<void()> close);
  void ArmTestIcon(bool stopClock);
  void ShowTestWindow(bool stopClock);
  void CloseTestWindow();
  void SetTestButtonsInteractable(bool interactable);
  void FillBox(const engine::Payload& prop);
  void TakeBoxItem(const engine::Payload& prop, const engine::Ref<BoxProp>& entry,
                   const std::string& kind, const std::string& weaponName);

  WidgetIndex widgets_;
  std::vector<engine::Ref<engine::CanvasGroup>> m_KillTipsList;
  std::vector<float> m_KillTipsTimeList;
  engine::Ref<engine::RectTransform> rocker_;
  engine::Ref<engine::RectTransform> rockerBg_;
  engine::Ref<engine::RectTransform> star_;
  engine::Ref<engine::Slider> aimFov_;
  // What the frame steps read every frame, so no frame looks a widget up by its name.
  struct FrameWidgets {
    engine::Ref<engine::Transform> switchWeapon;
    engine::Ref<engine::Transform> openBox;
    engine::Ref<engine::Transform> playerArrow;
    engine::Ref<engine::Transform> mapBg;
    engine::Ref<engine::CanvasGroup> noGrenade;
    engine::Ref<engine::CanvasGroup> noMedkit;
    engine::Ref<engine::CanvasGroup> noAmmo;
    engine::Ref<engine::Image> hit;
    engine::Ref<engine::CanvasGroup> poisonHit;
    // The player's turn the arrow last showed, and the arrow's turn it gave.
    engine::Quaternion playerTurn;
    engine::Quaternion arrowTurn;
    bool arrowSet = false;
  } frame_;
  // Each sight sequence runs only while it is the latest one.
  int sightGeneration_ = 0;
  bool initialised_ = false;
  // The trial window is up and has not begun to close.
  bool testWindowOpen_ = false;
};

}  // namespace QM05
