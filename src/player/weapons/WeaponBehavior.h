#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"
#include "player/ParentLookup.h"
#include "player/TreeLookup.h"
#include "profile/WeaponType.h"

namespace engine {
class Animator;
class Rigidbody;
class AudioSource;
class Light;
class MeshRenderer;
class ParticleSystem;
class Renderer;
class SceneObject;
class Transform;
}  // namespace engine

class ArrowObject;
class FPSPlayer;
class FPSRigidBodyWalker;
class InputControl;
class Ironsights;
class Npc;
class PlayerWeapons;
class WeaponEffects;
class WeaponPivot;

// One weapon of the player: fire modes and the shot clock, spread and view kick, magazine and
// reserve, the shot's rays and what they hit. Every value has a default that applies when the
// weapon's template sets none.
//
// Its code is split by concern, all in this folder:
//   WeaponBehavior.cpp         fields, set-up, ammo supply and the small queries the rest share
//   WeaponBehaviorFire.cpp     the frame step: trigger, burst, pull and release, the shot clock
//   WeaponBehaviorShot.cpp     each shot: rays, melee sweeps, rockets, arrows, kick and what is hit
//   WeaponBehaviorEffects.cpp  muzzle flash, barrel smoke, tracers and ejected shells
//   WeaponBehaviorReload.cpp   magazine and shell-by-shell reloads and their interruption
//   WeaponBehaviorPose.cpp     the model's late pose, roll and the weapon light
class WeaponBehavior : public engine::Component {
 public:
  // Rack bookkeeping.
  int weaponNumber = 0;
  bool haveWeapon = false;
  bool cycleSelect = true;
  bool droppable = true;
  bool addsToTotalWeaps = true;
  bool isOffhandThrow = false;
  bool verticalWeapon = false;
  bool unarmed = false;
  engine::Ref<engine::SceneObject> weaponMesh;

  // Record attributes.
  QM01::WeaponType WeaponType = QM01::WeaponType::Assault;
  std::string WeaponName;
  // How the body holds and uses the weapon; below 0 it follows WeaponType (see BodyAnimType).
  int thirdPersonAnimType = -1;
  float damage = 10.0f;
  float damageAmt = 0.0f;
  int force = 200;
  float range = 100.0f;
  float rangeAmt = 0.0f;
  float fireRate = 0.097f;
  bool isTestWeapon = false;

  // Shots.
  int projectileCount = 1;
  int projectilePoolIndex = 0;
  engine::Ref<engine::SceneObject> projectile;
  engine::Ref<engine::Rigidbody> projBody;
  float projectileForce = 0.0f;
  float minimumProjForce = 1.5f;
  bool pullProjectileForce = false;
  float projRotUp = 0.0f;
  float projRotSide = 0.0f;
  float fuseTime = 2.0f;
  bool semiAuto = false;
  std::optional<bool> m_SemiAuto;
  bool semiState = false;
  bool burstFire = false;
  int burstShots = 3;
  bool burstState = false;
  int burstShotsFired = 0;
  bool burstHold = false;
  bool fireOnRelease = false;
  float pullTime = 0.5f;
  float releaseTime = 0.5f;
  float maxHoldTime = 3.0f;
  float fireHoldTimer = 0.0f;
  float fireHoldMult = 0.0f;
  float pullTimer = 0.5f;
  float releaseTimer = 0.5f;
  bool pullAnimState = false;
  bool releaseAnimState = false;
  bool fireOnReleaseState = false;
  bool doReleaseFire = false;
  float meleeSwingDelay = 0.0f;
  float tpMeleeSwingDelay = 1.0f;
  bool swingSide = false;
  bool showAimingCrosshair = false;  // keeps the crosshair up while aiming down the sights
  bool meleeActive = false;
  engine::Ref<engine::Transform> KinfeRayPoint;
  engine::Ref<engine::Transform> trail;
  float TrailWaitTime = 0.0f;
  float TrailShowTime = 0.0f;
  bool isRPG = false;
  bool isShotGun = false;
  bool isDual = false;
  std::string m_FireTrigger = "Fire";
  bool doReload = true;
  bool nonReloadWeapon = false;
  bool canShoot = true;
  bool shooting = false;
  bool cantFireState = false;
  bool PistolSprintAnim = false;
  bool canJumpZoom = true;
  bool sprintState = false;
  bool sprintAnimState = false;

  // Draw and recovery.
  float startTime = 0.0f;
  float readyTime = 0.6f;
  float readyTimeAmt = 0.0f;
  float offhandThrowReadyMod = 0.4f;
  float recoveryTime = 0.0f;
  float recoveryTimeAmt = 0.4f;
  float shootStartTime = -16.0f;

  // Shot clock.
  double lastFireTime = 0.0;
  double nextFireTime = 0.0;
  double firingPauseMinimumTime = 0.05;
  double schedulingTime = 0.1;
  double time = 0.0;
  double oldTime = 0.0;
  float oldTimeChecked = 0.0f;
  bool audioDisabled = false;

  // Empty trigger.
  float changeCd = 0.0f;
  bool firstNoAmmo = true;
  bool over = false;
  int hitCount = 0;
  int bulletMask = 0;
  int liquidMask = 0;

  // Aim geometry of the current shot.
  engine::Vector3 origin;
  engine::Ref<engine::Transform> shotOrigin;
  float shotOriginDist = 0.5f;
  engine::Vector3 direction;
  engine::Vector3 weaponLookDirection;
  engine::Vector3 weaponRayOrigin;
  engine::Vector3 weaponRayDirection;
  engine::Vector3 lookDirection;
  engine::Ref<engine::Transform> muzzleFlash;
  engine::Ref<engine::Transform> muzzleFlashL;
  engine::Ref<engine::Transform> muzzleFlashR;

  // Sounds.
  std::shared_ptr<engine::AudioClip> fireSnd;
  float fireVol = 0.9f;
  float firePitch = 1.0f;
  std::shared_ptr<engine::AudioClip> meleeSnd;
  std::shared_ptr<engine::AudioClip> noammoSnd;
  std::shared_ptr<engine::AudioClip> readySnd;
  std::shared_ptr<engine::AudioClip> pullSnd;
  std::shared_ptr<engine::AudioClip> reloadSnd;
  std::shared_ptr<engine::AudioClip> reloadLastSnd;
  engine::Ref<engine::AudioSource> firefx;
  engine::Ref<engine::AudioSource> otherfx;
  engine::Ref<engine::AudioSource> autoFireAsource1;
  engine::Ref<engine::AudioSource> autoFireAsource2;
  bool curAutofireAsource = false;

  // Spread, crosshair and kick.
  float shotSpread = 0.0f;
  float shotSpreadAmt = 0.0f;
  float m_SpreadPerShot = 1.0f;
  float starExpand = 0.0f;
  bool useRecoilIncrease = false;
  int shotsBeforeRecoil = 4;
  float aimDirRecoilIncrease = 2.0f;
  float viewKickIncrease = 1.75f;
  int bulletsJustFired = 0;
  bool fireModeSelectable = false;
  float kickUp = 7.0f;
  float kickSide = 2.0f;
  float kickRoll = 15.0f;
  float kickUpAmt = 0.0f;
  float kickSideAmt = 0.0f;
  float kickRollAmt = 20.0f;
  float randZkick = 0.0f;
  engine::Quaternion kickRotation;
  bool useViewClimb = false;
  float viewClimbUp = 1.0f;
  float viewClimbSide = 1.0f;
  float viewClimbRight = 0.75f;
  float kickBackAmtUnzoom = -0.025f;
  float kickBackAmtZoom = -0.0175f;
  bool useWeaponKick = true;

  // Ammunition.
  int ammo = 150;
  int bulletsPerClip = 30;
  int bulletsToReload = 50;
  int maxAmmo = 999;
  int m_MaxAmmo = 0;
  float reloadTime = 1.75f;
  float reloadStartTime = 0.0f;
  float reloadEndTime = -16.0f;
  float reloadLastTime = 1.2f;
  float reloadLastStartTime = -16.0f;
  bool lastReload = false;
  int bulletsNeeded = 0;
  int bulletsReloaded = 0;
  // The reload flag; set while a reload step waits.
  bool reloading = false;

  float zoomSensitivity = 0.0f;
  float horizontal = 0.0f;
  float vertical = 0.0f;

  // View pose: hip and aimed positions of the weapon object, its strafe shift, idle sway and
  // its own bob amounts per stance (x sideways, y height, z depth / angles in degrees).
  float zoomXPosition = -0.12f, zoomYPosition = 0.05f, zoomZPosition = 0.1f;
  float unzoomYPosition = -0.25f, unzoomZPosition = 0.35f;
  float strafeSideZoom = 0.1f, strafeSideUnzoom = 0.25f, strafeSideSprint = 0.4f;
  float idleSwayAmt = 1.0f, swimIdleSwayAmt = 1.0f, zoomIdleSwayAmt = 1.0f;
  float swayAmountUnzoomed = 1.0f, swayAmountZoomed = 1.0f;
  // The dead-zone box of this weapon, in degrees.
  float horizontalDZ = 48.0f, verticalDZUpper = 31.0f, verticalDZLower = 12.0f;
  engine::Vector3 walkPositionBob{1, 1, 1}, walkAngleBob{1, 1, 1};
  engine::Vector3 sprintPositionBob{1, 1, 1}, sprintAngleBob{1, 1, 1};
  engine::Vector3 crouchPositionBob{1, 1, 1}, crouchAngleBob{1, 1, 1};
  engine::Vector3 pronePositionBob{1, 1, 1}, proneAngleBob{1, 1, 1};
  engine::Vector3 zoomPositionBob{0.2f, 0.2f, 0.2f}, zoomAngleBob{0.2f, 0.2f, 0.2f};
  // Aimed view: aiming in third person goes to first person for the sight; the aimed field of
  // view this weapon reports (read by dead-zone zooming), and its own in third person (0 = the
  // shared aimed field of view).
  bool fpZoomForTp = false;
  float zoomFOV = 30.0f;
  float tpZoomFOV = 0.0f;

  // Model roll and the weapon light.
  engine::Vector3 weaponMeshInitalPos;
  float initialRollAngle = 0.0f;
  float rollSwayAmt = 30.0f;
  float strafeRoll = 0.5f;
  float backstabRoll = 30.0f;
  float blockRoll = 30.0f;
  float weapRollAmt = 0.0f;
  float weapRollAmtSmoothed = 0.0f;
  float rollAngleVel = 0.0f;
  float strafeSmoothed = 0.0f;
  float rollRot = 0.0f;
  float rollNeutralAngle = 0.0f;
  bool zoomIsBlock = false;
  bool useLight = false;
  bool lightOn = false;
  bool flipLightFacing = false;
  bool useZoomSwitch = false;
  engine::Ref<engine::Light> spot;
  engine::Ref<engine::Transform> lightBaseObj;
  engine::Ref<engine::MeshRenderer> lightConeMesh;
  engine::Ref<engine::Light> point;

  // Muzzle flash and light.
  engine::Ref<engine::Renderer> FPmuzzleRenderer;
  engine::Ref<engine::Renderer> TPmuzzleRenderer;
  engine::Ref<engine::Renderer> muzzleRendererComponent;
  engine::Color muzzleFlashColor{1.0f, 1.0f, 1.0f, 0.0f};
  float muzzleFlashReduction = 6.5f;
  engine::Ref<engine::SceneObject> muzzleLightObj;
  engine::Ref<engine::Light> muzzleLightComponent;
  float muzzleLightDelay = 0.1f;
  float muzzleLightReduction = 100.0f;
  bool muzzActive = true;

  // Muzzle and barrel smoke.
  bool useMuzzleSmoke = true;
  engine::Ref<engine::ParticleSystem> muzzleSmokeParticles;
  engine::Ref<engine::Renderer> muzzleSmokeComponent;
  engine::Vector3 muzzleSmokeOffset;
  engine::Color muzzleSmokeColor{1.0f, 1.0f, 1.0f, 1.0f};
  float muzzleSmokeAlpha = 0.25f;
  float smokeForward = 0.15f;
  engine::Ref<engine::Transform> thirdPersonSmokePos;
  engine::Ref<engine::ParticleSystem> barrelSmokeParticles;
  engine::Vector3 barrelSmokeOffset;
  int barrelSmokeShots = 0;
  float barrelSmokeTime = 0.0f;
  float barrelSmokeDuration = 0.35f;
  bool barrelSmokeActive = false;

  // Tracers.
  bool useTracers = true;
  engine::Vector3 tracerOffset;
  float tracerDist = 0.0f;
  float tracerSwimDist = 0.0f;
  float tracerDistTp = 0.0f;

  // Shells.
  bool spawnShell = false;
  int shellRBPoolIndex = 0;
  engine::Ref<engine::Transform> shellEjectPosition;
  engine::Ref<engine::Transform> shellEjectPositionZoom;
  engine::Ref<engine::Transform> shellEjectPositionTP;
  engine::Ref<engine::Transform> shellEjectPos;
  engine::Ref<engine::SceneObject> shell;
  engine::Vector3 shellEjectDirection;
  engine::Vector3 shellScale = engine::Vector3::one();
  float shellEjectDelay = 0.0f;
  float shellForce = 0.2f;
  float shellUp = 0.75f;
  float shellSide = 1.0f;
  float shellForward = 0.1f;
  float shellRotateUp = 0.25f;
  float shellRotateSide = 0.25f;
  int shellDuration = 5;

  static void Describe(engine::Fields& f);

  int bulletsLeft() const { return m_BulletsLeft; }
  // Refreshes the HUD's magazine display unless the match is over.
  void SetBulletsLeft(int value);
  float SpreadPerShot() const { return m_SpreadPerShot; }
  // Caps at 2.5 and sizes the HUD crosshair unless the match is over.
  void SetSpreadPerShot(float value);

  // Weapon rack calls.
  void SetWeaponAttribute(QM01::WeaponType weaponType, const std::string& weaponName, float damage,
                          int magazineCapacity, int ammo, int range, float fireRate,
                          float moveSpeed);
  void InitializeWeapon();
  void ChangeArm();
  // An empty weapon that fires from its reserve and cannot be reloaded (a grenade with none left).
  bool EmptyReserveWeapon() const { return !doReload && !nonReloadWeapon && ammo < 1; }
  // The walker hides exactly an empty reserve weapon; any other weapon in hand clears the hide.
  void UpdateWalkerHide() const;
  // Refill: the magazine always, the reserve too with `addAmmo` (never below what is left);
  // restores the fire mode.
  void SupplyAmmo(bool addAmmo);
  // One more magazine into the reserve.
  void GetAmmo();
  // Abandons a running reload (a shot or a switch).
  void StopReload();
  // Starts a reload when the reload press rules allow one; the walker calls it while sprinting.
  bool CheckForReload();
  void CancelWeaponPull();
  // The weapon's light: cone, spot and point light on or off together.
  void SwitchLight(bool on);
  void PlayerAltAutoFireSources(float playTime);
  // Sets a trigger on the weapon model's animator, when it has one.
  void Trigger(std::string_view name) const;

  // One trigger pull.
  void Fire();
  // The spray vector of one ray in world space.
  engine::Vector3 SprayDirection();
  // The view kick and climb of one shot.
  void WeaponKick();
  // Resolves one ray or cast hit.
  void HitObject(const engine::RaycastHit& hit, engine::Vector3 pushDirection, bool isSecondCast);

  // The fall-off damage at a distance; never below 0.
  static int FallOffDamage(int damage, float distance);

  // The body's animation set for this weapon: 0 pistol, 1 rifle, 2 sniper rifle, 3 launcher,
  // 4 blade, 5 zombie arm, 6 bow, 7 thrown. Bows say so in their templates; the rest follow
  // their weapon type.
  static constexpr int kBowAnimType = 6;
  static constexpr int kThrowAnimType = 7;
  int BodyAnimType() const;

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnEnable() override;

 private:
  // Frame step pieces.
  void UpdateTimers();
  void UpdateAim();
  void UpdatePose();
  void UpdateDryFire();
  void UpdateTrigger();
  void UpdatePullAndRelease();
  void UpdateBurst();
  void UpdateSourcePitch();
  bool FireHeld() const;

  // Fire gates.
  bool IsEmpty() const;
  void EmptyTrigger();
  bool ReloadBlocksFire() const;
  bool ReadyToShoot() const;
  bool ShotClockAllows();
  void ShotLeaves();

  // Reload.
  void CheckEmptyMagazine();
  void CheckReloadInterrupt();
  bool ReloadPressAllows() const;
  engine::Sequence Reload();
  void LoadShells();

  // Shot sequence.
  engine::Sequence FireOneShot();
  engine::Sequence MeleeCast();
  engine::Sequence BladeSweep();
  void CastGunRay();
  // Third person: the aim from above the player's root toward where the camera looks.
  engine::Vector3 ThirdPersonAimOrigin() const;
  void AimThirdPerson();
  void CastThirdPersonRay();
  void UpdateThirdPersonModel();
  void LaunchProjectile();
  void ArmArrow(ArrowObject& arrow, const engine::Transform& camera);
  void LaunchRocket();
  void DamageScenery(const engine::RaycastHit& hit, int layer);
  void ResolveWithWater(const engine::RaycastHit& hit, engine::Vector3 pushDirection);
  void HitNpc(const engine::RaycastHit& hit);
  // Whether the body's hit will kill: the close-up is only for the shot that does.
  bool WillKill(Npc& npc, int dealt, bool headShoot) const;
  void StartCloseUp(Npc& npc, engine::Vector3 muzzle, engine::Vector3 hitPoint, int damage,
                    bool headShoot, engine::Ref<engine::Rigidbody> body);
  void SwingMelee();
  void ConsumeRound();
  engine::Sequence MeleeCastFirstPerson();
  void MeleeCastThirdPerson(const engine::Transform& camera);

  // Pose.
  void TakeModelPose();
  void RollModel();
  void FollowWeaponLight();

  // Effects.
  void SetUpMuzzle();
  void MuzzFlash();
  void MuzzleFlashFade();
  engine::Sequence BarrelSmoke();
  void BulletTracer();
  engine::Sequence EjectShell();
  // The camera point moved by an offset along the camera's right and up axes (unless `aimed`),
  // by smokeForward ahead and by the offset's z along the weapon's look.
  engine::Vector3 SmokePoint(engine::Vector3 offset, bool aimed) const;
  bool DeadzoneZooming() const;
  engine::Ref<WeaponEffects> Effects() const;

  // Shared look-ups.
  bool IsMelee() const { return meleeSwingDelay > 0.0f; }
  // The camera control tells the look control while the third-person view is on.
  bool ThirdPerson() const;
  bool PlayerAlive() const;
  bool Zoomed() const;
  bool Crouched() const;
  bool WalkerHidesWeapon() const;
  bool RackSwitching() const;
  bool Drawn() const;
  std::string PlayerName() const;
  engine::Ref<engine::Transform> CameraTransform() const;
  engine::Ref<engine::Transform> CurrentMuzzle() const;
  void CameraTrigger(std::string_view name, float speed) const;
  // Plays a trigger on the player's third-person body once its controller is ready.
  void BodyTrigger(std::string_view name) const;
  void HideDualMuzzles();
  // The camera's shell eject points, when the rig has them.
  void FindEjectPoints();
  void PlayOnOtherfx(const std::shared_ptr<engine::AudioClip>& clip);
  int MaskForCamp() const;

  int m_BulletsLeft = 0;
  bool started_ = false;
  bool poseFrame_ = false;
  bool thirdPersonModel_ = false;
  engine::Vector3 modelScale_ = engine::Vector3::one();
  float noammoAt_ = -1.0f;
  // The roll reads these every frame.
  TreeLookup<Ironsights> sights_;
  ParentLookup<WeaponPivot> pivot_;
};
