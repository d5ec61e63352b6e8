#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Color.h"
#include "engine/core/Payload.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "match/PropType.h"
#include "npc/NpcCamp.h"
#include "player/TreeLookup.h"
#include "player/body/GuidePath.h"

namespace engine {
class AudioSource;
class Collider;
class Image;
class RectTransform;
class Rigidbody;
class SceneObject;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace QM01 {
class PlayerModel;
class PVPPlayerInfoModel;
}  // namespace QM01

class CameraControl;
class DropWeapon;
class FPSRigidBodyWalker;
class InputControl;
class PainFade;
class PlayerEntity;
class PlayerWeapons;
class Prop;
class WeaponBehavior;
class WeaponPivot;

// The player character at the root of the rig: health, camp, loadout, damage from NPCs, death,
// revive, medkits and the aim state.
class FPSPlayer : public engine::Component {
 public:
  static engine::Ref<FPSPlayer> Instance;

  // Found at creation and start.
  engine::Ref<PlayerWeapons> PlayerWeaponsComponent;
  engine::Ref<InputControl> InputComponent;
  engine::Ref<FPSRigidBodyWalker> FPSWalkerComponent;
  engine::Ref<WeaponBehavior> WeaponBehaviorComponent;  // kept current by the weapon rack
  engine::Ref<engine::Transform> mainCamTransform;
  engine::Ref<engine::Transform> myTransform;

  // Health.
  float maximumHitPoints = 400.0f;
  bool invulnerable = false;
  bool showHpUnderZero = true;
  float timeLastDamaged = 0.0f;

  // Identity.
  NpcCamp Camp = NpcCamp::Terrorist;
  QM01::PlayerModel* PlayerModel = nullptr;
  std::shared_ptr<QM01::PVPPlayerInfoModel> PvpPlayerInfo;

  // Aim and revive.
  bool zoomed = false;
  // Set by the weapon pivot's dead-zone and sway-leading modes.
  bool dzAiming = false, raycastCrosshair = false;
  bool isReviveOver = true;
  engine::Ref<engine::Transform> DeathCamera;
  engine::Ref<engine::Transform> TerroristBody;
  engine::Ref<engine::Transform> PoliceBody;

  // Feedback.
  engine::Ref<engine::SceneObject> m_MedKitFx;
  engine::Ref<engine::SceneObject> painFadeObj;
  engine::Ref<PainFade> painFadeComponent;
  engine::Color PainColor{1.0f, 0.0f, 0.0f, 0.35f};
  float gotHitTimer = -1.0f;
  std::shared_ptr<engine::AudioClip> painLittle;
  std::shared_ptr<engine::AudioClip> painBig;
  std::shared_ptr<engine::AudioClip> die;
  std::shared_ptr<engine::AudioClip> dieDrown;
  std::shared_ptr<engine::AudioClip> hitMarker;
  engine::Ref<engine::AudioSource> otherfx;
  engine::Ref<engine::AudioSource> hitmarkfx;
  float hitTime = -10.0f;
  bool hitMarkerState = false;
  bool restarting = false;
  bool removePrefabRoot = true;

  // The rig's own crosshair and hit marker; the images and rectangles come from the objects.
  engine::Ref<engine::SceneObject> crosshairUiObj;
  engine::Ref<engine::Image> crosshairUiImage;
  engine::Ref<engine::RectTransform> crosshairUiRect;
  engine::Ref<engine::SceneObject> hitmarkerUiObj;
  engine::Ref<engine::Image> hitmarkerUiImage;
  engine::Ref<engine::RectTransform> hitmarkerUiRect;
  std::shared_ptr<engine::Sprite> aimingReticle;
  std::shared_ptr<engine::Sprite> hitmarkerReticle;
  std::shared_ptr<engine::Sprite> pickupTex;
  bool crosshairVisibleState = true;
  bool crosshairTextureState = true;  // true: aiming crosshair, false: pick-up mark
  engine::Color reticleColor = engine::Color::white();
  engine::Color initialReticleColor = engine::Color::white();
  engine::Color hitmarkerColor = engine::Color::white();
  engine::Color pickupReticleColor = engine::Color::white();
  engine::Vector3 camCrosshairPos;
  int rayMask = ~0;
  float zoomStopTime = 0.0f;

  // The rig's own health read-out and its shadow.
  engine::Ref<engine::SceneObject> healthUiObj;
  engine::Ref<engine::SceneObject> healthUiObjShadow;
  engine::Ref<engine::Text> HealthText;
  engine::Ref<engine::Text> HealthText2;
  bool showHealth = true;
  // Read-outs of the hunger and thirst features, shown only while those features are on.
  engine::Ref<engine::SceneObject> HungerText;
  engine::Ref<engine::SceneObject> HungerText2;
  engine::Ref<engine::Text> HungerUIText;
  engine::Ref<engine::SceneObject> ThirstText;
  engine::Ref<engine::SceneObject> ThirstText2;
  engine::Ref<engine::Text> ThirstUIText;

  // Mode features read here; the battle-royale and zombie code drives them.
  float ShowPahtTime = 0.0f;
  engine::Ref<engine::SceneObject> ArrowPath;
  engine::Ref<engine::SceneObject> GroundCollider;
  bool isInfected = false;
  float zombieInvincibleTime = 0.0f;
  float ZombieSpeedUpTime = 0.0f;
  // Battle-royale drop, infection and pick-ups (FPSPlayerModes.cpp).
  bool isLanding = false;
  engine::Ref<engine::Transform> Plane;
  bool StartFalling = false;
  engine::Ref<engine::Transform> FallPoint;
  bool isOpenParachute = false;
  engine::Vector3 LastPos;
  int zombieArmID = 0;
  float zombieBuffCD = 0.0f;
  engine::Ref<DropWeapon> PickUpWeapon;  // weak: a drop destroyed meanwhile is never taken

  // Switched-off features: their switches stay off, so nothing reads the rest.
  bool regenerateHealth = false;
  float maxRegenHealth = 100.0f;
  float healthRegenDelay = 7.0f;
  float healthRegenRate = 25.0f;
  bool usePlayerHunger = false;
  float maxHungerPoints = 100.0f;
  float hungerInterval = 7.0f;
  float hungerPoints = 0.0f;
  float starveInterval = 3.0f;
  float starveDmgAmt = -5.0f;
  bool usePlayerThirst = false;
  float maxThirstPoints = 100.0f;
  float thirstInterval = 7.0f;
  float thirstPoints = 0.0f;
  float thirstDmgInterval = 3.0f;
  float thirstDmgAmt = -5.0f;
  bool allowBulletTime = true;
  float bulletTimeSpeed = 0.35f;
  float sloMoMoveSpeed = 2.0f;
  bool bulletTimeActive = false;
  bool menuDisplayed = false;
  bool paused = false;
  bool pauseHidesCursor = true;
  bool showHelpText = true;
  bool canBackstab = false;  // set by the pointing feature, which this game leaves off
  bool crosshairEnabled = true;
  float reachDistance = 2.1f;
  float zoomDelay = 0.4f;

  static void Describe(engine::Fields& f);

  float hitPoints() const { return _hitPoints; }
  // Stores and tells the HUD the fraction of the maximum.
  void SetHitPoints(float value);
  float InvincibleTime() const { return m_InvincibleTime; }
  void SetInvincibleTime(float value);
  bool IsShowSight() const { return m_IsShowSight; }
  void SetIsShowSight(bool value);
  void ShowSight(bool b) { SetIsShowSight(b); }

  ::PlayerEntity* PlayerEntity() const { return m_PlayerEntity.get(); }
  engine::Ref<engine::Rigidbody> rigidbody();

  // Damage from an NPC source.
  void ApplyDamage(engine::Vector3 enemyForward, const std::string& enemyName,
                   const std::string& uesedWeaponName, int damage, bool headShoot);
  // The damage step itself.
  void ApplyDamage(float damage, engine::Ref<engine::Transform> attacker, bool isMeleeAttack);
  void Die();
  void Revive(engine::Ref<engine::Transform> revivePoint);
  // Leaving for the same level again: black overlay, no input, no shot under way.
  void RestartMap();
  void HealPlayer(float healAmt, bool isHungryThirsty);
  void UpdateHitTime();
  // Plays the hit marker once within 0.3 s of a hit made with a gun.
  void UpdateHitmarker();
  // true: the aiming crosshair; false: the pick-up mark.
  void UpdateReticle(bool reticleType);
  // Slow motion for this long; nothing in the game starts it yet.
  void ActivateBulletTime(float duration);
  // [float damage, attacker transform, bool melee], for damage sent as one message.
  void ApplyDamageEmerald(const std::vector<engine::Payload>& DamageArray);
  // Eating and drinking: the amount is added, kept between empty and the maximum.
  void UpdateHunger(float amount);
  void UpdateThirst(float amount);
  void AddKillTips(const std::string& killerName, const std::string& victimName, bool isEnemy,
                   const std::string& weaponName, bool headShoot);

  // Mode features: picked-up weapons, the next weapon and the zombie skill.
  void PickUpTheWeapon(const std::string& name);
  void SwitchNextWeapon();
  void OpenZombieBuff();
  void BrollyHopStart(engine::Ref<engine::Transform> fallPoint);
  void Infected();
  void ZombieBuff();
  void SetPickUpWeapon(engine::Ref<DropWeapon> weapon) { PickUpWeapon = weapon; }

  FPSPlayer();
  ~FPSPlayer() override;

 private:
  // The first-person body goes limp on death and stands again on a revive.
  void SetBodyRagdoll(bool ragdoll);
  engine::Sequence ReviveBody();
  engine::Sequence BulletTime(float duration);
  void SetUpReadouts();
  void RefreshHealthReadouts();
  void UpdateCrosshair();
  void PlaceCrosshair();

 public:
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  // Battle-royale loot (FPSPlayerLoot.cpp).
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  // What one item of loot gives the player, whether touched or taken from a box; weapons and
  // boxes give nothing here.
  void TakeLoot(PropType kind);

 private:
  void DropStep();
  void Land();
  void OpenParachute();
  void FallRecovery();
  void GuideArrowStep();
  engine::Ref<CameraControl> MainCameraControl();
  void SwapToZombieBody();
  void ChooseCamp();
  void KickCamera();
  void PlayEmptyClip() const;
  void PickUpProp(Prop& prop);

  float _hitPoints = 400.0f;
  float m_InvincibleTime = 0.0f;
  bool m_IsShowSight = false;
  std::unique_ptr<::PlayerEntity> m_PlayerEntity;
  engine::Ref<engine::Rigidbody> rigidbody_;
  engine::Color healthTextColor_ = engine::Color::white();
  bool wasZoomed_ = false;
  GuidePath guidePath_;
  TreeLookup<CameraControl> mainCameraControl_;  // the guide arrow asks every frame
  // Loot triggers touched, with how many of the body's colliders touch each.
  std::vector<std::pair<engine::Ref<engine::Collider>, int>> m_LootTouches;
};
