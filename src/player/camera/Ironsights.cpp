/*
 * Eases the main camera's field of view, shows or hides the sight, and moves the weapon model
 * between its hip and aimed positions. Update runs the steps in a fixed order: the camera eases
 * toward the target left by the frame before, the stance and the sight then pick a new target, and
 * the weapon is placed last from the kick-back, jump offset and bob worked out on the way. Whether
 * the sight is shown, held or hidden reaches later steps through shared fields such as nextFov,
 * the damp speeds and aimPose_.
 */
#include "player/camera/Ironsights.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Mathf.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/Transform.h"
#include "player/body/FPSPlayer.h"
#include "player/body/FPSRigidBodyWalker.h"
#include "player/camera/CamAndWeapAnims.h"
#include "player/camera/CameraControl.h"
#include "player/camera/SmoothMouseLook.h"
#include "player/cmd/InputControl.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"

ENGINE_COMPONENT(Ironsights)

using engine::Mathf;
using engine::Time;
using engine::Vector3;

// The reset registered further down repeats this starting value, so change both together.
float Ironsights::CameraFov = 30.0f;

namespace {

// Seconds an aimed view is kept after the weapon stops being ready for its sight.
constexpr float kSightHoldBack = 0.5f;
constexpr float kKickBackTime = 0.1f;
// A fall without a jump moves the weapon only once it is longer than this, so small steps down
// leave it alone.
constexpr float kJumpFall = 1.25f;
// The weapon model is left where the level put it while the level fades in.
constexpr float kPlaceAfterLoad = 0.3f;

enum class Stance { walk, sprint, crouch, prone, zoom };

// The order of the tests is the priority: aiming beats every movement stance, and sprinting beats
// prone and crouched. Without a walker an unaimed player counts as walking.
Stance CurrentStance(const FPSRigidBodyWalker* walker, bool aimed) {
  if (aimed) return Stance::zoom;
  if (!walker) return Stance::walk;
  if (walker->sprintActive) return Stance::sprint;
  if (walker->prone) return Stance::prone;
  if (walker->crouched()) return Stance::crouch;
  return Stance::walk;
}

struct StanceBob {
  Vector3 position, angle;
  float speed = 0.0f;
};

// Walking leaves the switch for the last return, which also catches a stance added to the enum
// without its own case here.
StanceBob CameraBob(const Ironsights& s, Stance stance) {
  switch (stance) {
    case Stance::sprint:
      return {s.sprintCamPositionBob, s.sprintCamAngleBob, s.sprintBobSpeed};
    case Stance::crouch:
      return {s.crouchCamPositionBob, s.crouchCamAngleBob, s.crouchBobSpeed};
    case Stance::prone:
      return {s.proneCamPositionBob, s.proneCamAngleBob, s.proneBobSpeed};
    case Stance::zoom:
      return {s.zoomCamPositionBob, s.zoomCamAngleBob, s.zoomBobSpeed};
    case Stance::walk:
      break;
  }
  return {s.walkCamPositionBob, s.walkCamAngleBob, s.walkBobSpeed};
}

// Fills in only position and angle, so speed stays 0. Bob takes the speed from the camera's set,
// because one animator drives both the camera and the weapon.
StanceBob WeaponBob(const WeaponBehavior& w, Stance stance) {
  switch (stance) {
    case Stance::sprint:
      return {w.sprintPositionBob, w.sprintAngleBob};
    case Stance::crouch:
      return {w.crouchPositionBob, w.crouchAngleBob};
    case Stance::prone:
      return {w.pronePositionBob, w.proneAngleBob};
    case Stance::zoom:
      return {w.zoomPositionBob, w.zoomAngleBob};
    case Stance::walk:
      break;
  }
  return {w.walkPositionBob, w.walkAngleBob};
}

// Multiplies axis by axis, so each axis of the bob has its own strength and a 0 switches that axis
// off.
Vector3 Scaled(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

// The field is static and keeps a value written to it beyond the life of any one component, hence
// the registered reset. The comma expression is there only to run the registration while the
// program's statics are initialized.
const bool kCameraFovResets =
    (engine::StaticState::Register([] { Ironsights::CameraFov = 30.0f; }), true);

}  // namespace

// Lists the settings by name. Running values such as newFov, newPos or the eased bob amounts are
// left out, and a new setting needs its own line here.
void Ironsights::Describe(engine::Fields& f) {
  f("defaultFov", &Ironsights::defaultFov);
  f("sprintFov", &Ironsights::sprintFov);
  f("zoomMode", &Ironsights::zoomMode);
  f("zoomSensitivity", &Ironsights::zoomSensitivity);
  f("sightsUpSnd", &Ironsights::sightsUpSnd);
  f("sightsDownSnd", &Ironsights::sightsDownSnd);
  f("horizontalGunOffset", &Ironsights::horizontalGunOffset);
  f("walkCamPositionBob", &Ironsights::walkCamPositionBob);
  f("walkCamAngleBob", &Ironsights::walkCamAngleBob);
  f("sprintCamPositionBob", &Ironsights::sprintCamPositionBob);
  f("sprintCamAngleBob", &Ironsights::sprintCamAngleBob);
  f("crouchCamPositionBob", &Ironsights::crouchCamPositionBob);
  f("crouchCamAngleBob", &Ironsights::crouchCamAngleBob);
  f("proneCamPositionBob", &Ironsights::proneCamPositionBob);
  f("proneCamAngleBob", &Ironsights::proneCamAngleBob);
  f("zoomCamPositionBob", &Ironsights::zoomCamPositionBob);
  f("zoomCamAngleBob", &Ironsights::zoomCamAngleBob);
  f("walkBobSpeed", &Ironsights::walkBobSpeed);
  f("sprintBobSpeed", &Ironsights::sprintBobSpeed);
  f("crouchBobSpeed", &Ironsights::crouchBobSpeed);
  f("proneBobSpeed", &Ironsights::proneBobSpeed);
  f("zoomBobSpeed", &Ironsights::zoomBobSpeed);
  f("swimBobSpeed", &Ironsights::swimBobSpeed);
  f("rollReturnSpeed", &Ironsights::rollReturnSpeed);
  f("swimRollReturnSpeed", &Ironsights::swimRollReturnSpeed);
  f("walkStrafeRoll", &Ironsights::walkStrafeRoll);
  f("sprintStrafeRoll", &Ironsights::sprintStrafeRoll);
  f("lookRoll", &Ironsights::lookRoll);
  f("swimLookRoll", &Ironsights::swimLookRoll);
}

// The player is looked up first because the weapon rack is read through it, and this class reads
// the rack only here. Each lookup may come back null, which is why later steps test their
// components before use.
void Ironsights::Start() {
  FPSPlayerComponent = GetComponent<FPSPlayer>();
  if (!FPSPlayerComponent) FPSPlayerComponent = FPSPlayer::Instance;
  FPSWalkerComponent = GetComponent<FPSRigidBodyWalker>();
  InputComponent = GetComponent<InputControl>();
  if (FPSPlayerComponent) PlayerWeaponsComponent = FPSPlayerComponent->PlayerWeaponsComponent;
  MouseLookComponent = SmoothMouseLook::Instance;
  CamAndWeapAnimsComponent = GetComponentInChildren<CamAndWeapAnims>(true);
  if (CamAndWeapAnimsComponent)
    CamAndWeapAnimator = CamAndWeapAnimsComponent->GetComponent<engine::Animator>();
  if (auto camera = engine::Camera::main())
    CameraControlComponent = camera->GetComponent<CameraControl>();
  aSource = gameObject().AddComponent<engine::AudioSource>();
  aSource->playOnAwake = false;
  aSource->spatialBlend = 0.0f;
  nextPos = newPos = posVelocity = Vector3::zero();
  PlayIdleAnim();
}

// StanceFov asks for a stance on every unaimed frame, so an unchanged one returns early.
// sentStance_ starts empty and an empty optional equals no stance, so the first call with an
// animator always sends.
void Ironsights::PlayAnim(bool idle, bool walking, bool sprinting) {
  if (!CamAndWeapAnimator) return;
  SentStance now{idle, walking, sprinting, CamAndWeapAnimator, CamAndWeapAnimator->binding()};
  if (sentStance_ == now) return;
  CamAndWeapAnimator->SetBool("Idle", idle);
  CamAndWeapAnimator->SetBool("Walking", walking);
  CamAndWeapAnimator->SetBool("Sprinting", sprinting);
  sentStance_ = std::move(now);
}

void Ironsights::PlayIdleAnim() { PlayAnim(true, false, false); }
void Ironsights::PlayWalkingAnim() { PlayAnim(false, true, false); }
void Ironsights::PlaySprintingAnim() { PlayAnim(false, false, true); }

void Ironsights::Update() {
  // With the game paused or a frame of no length nothing moves, and the timers and smoothing
  // velocities keep their values.
  if (Time::timeScale() <= 0.0f || Time::deltaTime() <= 0.0f || Time::smoothDeltaTime() <= 0.0f)
    return;
  const bool aimed = FPSPlayerComponent && FPSPlayerComponent->zoomed;
  if (WeaponBehaviorComponent) KickBack(*WeaponBehaviorComponent, aimed);
  // Runs before this frame's target is chosen, so a change of nextFov or FovSmoothSpeed reaches
  // the camera one frame later.
  MoveFov();
  if (!aimed) {
    StanceFov();
    // The hold-back counts while the player stays aimed; each new aim gets its own.
    waitHideAim = 0.0f;
  }
  UpdateSight(aimed);
  JumpOffset(aimed);
  Bob(aimed);
  if (WeaponBehaviorComponent) PlaceWeapon(*WeaponBehaviorComponent, aimed);
}

// Has three outcomes while aimed: ready shows the sight, not ready holds the present state for up
// to half a second, and after that the sight is hidden. Showing it again restarts the hold. An
// unaimed player goes straight to hiding.
void Ironsights::UpdateSight(bool aimed) {
  if (aimed && WeaponBehaviorComponent && SightReady(*WeaponBehaviorComponent)) {
    ShowSight(*WeaponBehaviorComponent);
    return;
  }
  if (aimed && waitHideAim < kSightHoldBack) {
    // Held back: a bolt cycling or a short reload does not drop the sight at once.
    waitHideAim += Time::deltaTime();
    // An aim that begins with the weapon not ready gets here without ShowSight having run, and
    // StanceFov is skipped while aimed. Without this the view would stay at the stance's width
    // during the hold.
    nextFov = CameraFov;
    return;
  }
  HideSight(WeaponBehaviorComponent.get(), aimed);
}

// The target is the weapon's kick for the first 0.1 s after a shot and zero afterwards. The
// smoothing time of 0.25 s is longer than that window, so a single shot moves the model only part
// of the way before it starts to return.
void Ironsights::KickBack(const WeaponBehavior& weapon, bool aimed) {
  if (Time::time() - weapon.shootStartTime < kKickBackTime)
    zPosRecNext = aimed ? weapon.kickBackAmtZoom : weapon.kickBackAmtUnzoom;
  else
    zPosRecNext = 0.0f;
  zPosRec = engine::Mathf::SmoothDamp(zPosRec, zPosRecNext, recZDamp, 0.25f);
}

void Ironsights::MoveFov() {
  auto camera = engine::Camera::main();
  if (!camera) return;
  // Passing five times the frame time makes the easing five times as quick as FovSmoothSpeed
  // reads: 0.18 acts like about 0.036 s. The speed limit is infinite, so large changes are not
  // capped.
  newFov = engine::Mathf::SmoothDamp(camera->fieldOfView, nextFov, dampFOV, FovSmoothSpeed,
                                     engine::Mathf::Infinity, 5.0f * Time::deltaTime());
  camera->fieldOfView = newFov;
}

// Runs only while not aimed, so during an aim the animator keeps the last stance it was sent. In
// the air the idle animation plays, yet a sprinter who falls without jumping keeps the sprint
// field of view.
void Ironsights::StanceFov() {
  if (!FPSWalkerComponent) {
    nextFov = defaultFov;
    return;
  }
  const FPSRigidBodyWalker& walker = *FPSWalkerComponent;
  if (!walker.moving) {
    PlayIdleAnim();
    nextFov = defaultFov;
    return;
  }
  const bool sprinting =
      walker.sprintActive && !walker.prone && !walker.jumping && !walker.cancelSprint && !reloading;
  if (walker.grounded)
    sprinting ? PlaySprintingAnim() : PlayWalkingAnim();
  else
    PlayIdleAnim();
  nextFov = sprinting ? sprintFov : defaultFov;
}

// A true result also guarantees that FPSPlayerComponent is set, which ShowSight relies on. For a
// fireRate of 1.5 this is false until 1.4 s after the shot; since UpdateSight holds for the first
// 0.5 s, the sight is really down from about 0.5 s to 1.4 s.
bool Ironsights::SightReady(const WeaponBehavior& weapon) const {
  const float now = Time::time();
  if (!FPSPlayerComponent || FPSPlayerComponent->hitPoints() <= 1.0f) return false;
  if (!PlayerWeaponsComponent || PlayerWeaponsComponent->currentWeapon == 0) return false;
  if (now <= PlayerWeaponsComponent->switchTime + weapon.readyTimeAmt) return false;
  if (reloading || weapon.reloading || now <= weapon.reloadLastStartTime + weapon.reloadLastTime)
    return false;
  // A bolt-action sight drops after each shot and returns just before the next can fire.
  return weapon.fireRate < 1.0f || now - weapon.shootStartTime > weapon.fireRate - 0.1f;
}

// Call only after SightReady has returned true, since the player is used without a test. It runs
// on every ready aimed frame, so the look sensitivity is worked out from the base value each time
// and does not shrink further. Height is damped faster than the other axes, so the weapon rises
// before it centres.
void Ironsights::ShowSight(const WeaponBehavior& weapon) {
  FPSPlayerComponent->ShowSight(true);
  waitHideAim = 0.0f;
  nextFov = AimedFov(weapon);
  FovSmoothSpeed = 0.09f;
  yDampSpeed = 0.09f;
  zDampSpeed = 0.15f;
  if (FPSWalkerComponent) FPSWalkerComponent->zoomSpeed = true;
  // A block is no sight: the look keeps its speed.
  if (MouseLookComponent && !weapon.zoomIsBlock)
    MouseLookComponent->sensitivityAmt = MouseLookComponent->sensitivity * weapon.zoomSensitivity;
  // The flag limits the sound to once per aim. Melee and unarmed weapons leave it set, so they get
  // no lowering sound either.
  if (zoomSfxState && weapon.meleeSwingDelay <= 0.0f && !weapon.unarmed) {
    PlaySight(sightsUpSnd);
    zoomSfxState = false;
  }
  aimPose_ = true;
}

// A tpZoomFOV of 0 or less means the weapon has none of its own, and third person then uses
// CameraFov as well.
float Ironsights::AimedFov(const WeaponBehavior& weapon) const {
  const bool thirdPerson = CameraControlComponent && CameraControlComponent->thirdPersonActive;
  return thirdPerson && weapon.tpZoomFOV > 0.0f ? weapon.tpZoomFOV : CameraFov;
}

// Runs on every unaimed frame and must stay harmless when repeated; zoomSfxState lets the lowering
// sound through only after a raising one. A null weapon skips the sound but still resets the flag.
// When not aimed, nextFov is left alone because StanceFov has just set it.
void Ironsights::HideSight(const WeaponBehavior* weapon, bool aimed) {
  if (FPSPlayerComponent) FPSPlayerComponent->ShowSight(false);
  // Still aimed after the hold: the view leaves the aimed field of view too.
  if (aimed) nextFov = defaultFov;
  FovSmoothSpeed = 0.18f;
  yDampSpeed = PlayerWeaponsComponent && PlayerWeaponsComponent->switching ? 0.2f : 0.18f;
  zDampSpeed = 0.1f;
  if (FPSWalkerComponent) FPSWalkerComponent->zoomSpeed = false;
  if (!zoomSfxState && weapon && weapon->meleeSwingDelay <= 0.0f && !weapon->unarmed)
    PlaySight(sightsDownSnd);
  zoomSfxState = true;
  if (MouseLookComponent) MouseLookComponent->sensitivityAmt = MouseLookComponent->sensitivity;
  aimPose_ = false;
}

void Ironsights::PlaySight(const std::shared_ptr<engine::AudioClip>& clip) {
  if (!aSource || !clip) return;
  // Sounds follow slow motion: at a time scale of 0.5 they play at half pitch.
  aSource->pitch = Time::timeScale();
  aSource->PlayOneShot(clip);
}

// Sets a target step only; the damping of newPos.y in PlaceWeapon turns the jumps between these
// values into smooth motion.
void Ironsights::JumpOffset(bool aimed) {
  const FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
  if (!walker || !(walker->jumping || walker->fallingDistance > kJumpFall)) {
    jumpAmt = 0.0f;
    return;
  }
  if (aimed) {
    jumpAmt = -0.01f;
    return;
  }
  // Up while leaving the ground, then down for the rest of the flight.
  const float airTime = walker->airTimeState ? Time::time() - walker->airTime : 0.0f;
  jumpAmt = airTime < 0.175f ? 0.015f : -0.025f;
}

// Eases the bob strengths rather than switching them, so a change of stance does not jerk the
// view. From walking at 1 to sprinting at 1.5 on all axes takes about 0.05 s for the camera.
void Ironsights::Bob(bool aimed) {
  const float dt = Time::deltaTime();
  const FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
  const WeaponBehavior* weapon = WeaponBehaviorComponent.get();
  const Stance stance = CurrentStance(walker, aimed);
  const StanceBob camera = CameraBob(*this, stance);
  camPositionBobAmt = Vector3::MoveTowards(camPositionBobAmt, camera.position, 16.0f * dt);
  camAngleBobAmt = Vector3::MoveTowards(camAngleBobAmt, camera.angle, 16.0f * dt);
  if (weapon) {
    const StanceBob own = WeaponBob(*weapon, stance);
    weapPositionBobAmt = Vector3::MoveTowards(weapPositionBobAmt, own.position, 24.0f * dt);
    weapAngleBobAmt = Vector3::MoveTowards(weapAngleBobAmt, own.angle, 24.0f * dt);
  }
  // Crouching sets the speed even while aimed: by default 0.7 instead of the aimed 0.8, though the
  // strengths are still the aimed ones.
  const float stanceSpeed = walker && walker->crouched() ? crouchBobSpeed : camera.speed;
  const float swimFactor = walker && walker->swimming ? Mathf::Max(0.01f, swimBobSpeed) : 1.0f;
  const float speed = stanceSpeed * swimFactor;
  const float inputX = walker ? walker->inputX : 0.0f;
  const float inputY = walker ? walker->inputY : 0.0f;
  const float deadzone = InputComponent ? InputComponent->deadzone : 0.0f;
  // The larger axis counts, so moving diagonally does not speed up the bob. With a deadzone of
  // 0.2, an axis at 0.8 already gives the full 1.
  const float input = Mathf::Clamp01(Mathf::Max(Mathf::Abs(inputX), Mathf::Abs(inputY)) + deadzone);
  moveInputAmt = Mathf::MoveTowards(moveInputAmt, input, 3.5f * dt);
  if (CamAndWeapAnimator)
    CamAndWeapAnimator->speed =
        Mathf::MoveTowards(CamAndWeapAnimator->speed, speed * moveInputAmt, 16.0f * dt);
}

// The last matching case wins, so aiming overrides swimming. The two sines run at different rates,
// about 5.0 s sideways and 4.2 s in height, so the weapon wanders along a path that repeats only
// after about 25 s.
Vector3 Ironsights::IdleSway(const WeaponBehavior& weapon, bool aimed) const {
  float k = 0.0012f * weapon.idleSwayAmt;
  if (FPSWalkerComponent && FPSWalkerComponent->swimming) k = 0.003f * weapon.swimIdleSwayAmt;
  if (aimed) k = 0.0005f * weapon.zoomIdleSwayAmt;
  const float t = Time::time();
  return {Mathf::Sin(t * 1.25f) * k, Mathf::Sin(t * 1.5f) * k, 0.0f};
}

void Ironsights::PlaceWeapon(const WeaponBehavior& weapon, bool aimed) {
  const float dt = Time::deltaTime();
  const FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
  const bool sprinting = walker && walker->sprintActive;
  // Follows aimPose_ rather than aimed, so the weapon stays in its present pose while UpdateSight
  // holds the sight back.
  const float strafeTarget = aimPose_    ? weapon.strafeSideZoom
                             : sprinting ? weapon.strafeSideSprint
                                         : weapon.strafeSideUnzoom;
  strafeSideAmt = Mathf::MoveTowards(strafeSideAmt, strafeTarget, 16.0f * dt);
  const Vector3 pose =
      aimPose_ ? Vector3{weapon.zoomXPosition, weapon.zoomYPosition, weapon.zoomZPosition}
               : Vector3{horizontalGunOffset, weapon.unzoomYPosition, weapon.unzoomZPosition};
  const float lean = walker ? walker->leanAmt / 60.0f : 0.0f;
  const float strafe = walker ? walker->inputX * 0.1f * strafeSideAmt : 0.0f;
  const Vector3 sway = IdleSway(weapon, aimed);
  nextPos = {pose.x + lean + strafe + sway.x + side,
             pose.y + sway.y + raise + jumpAmt + gunDown + switchMove, pose.z};
  newPos.x = Mathf::SmoothDamp(newPos.x, nextPos.x, posVelocity.x, zDampSpeed);
  newPos.y = Mathf::SmoothDamp(newPos.y, nextPos.y, posVelocity.y, yDampSpeed);
  newPos.z = Mathf::SmoothDamp(newPos.z, nextPos.z, posVelocity.z, zDampSpeed);
  // Tested after the smoothing, so newPos is already on its way to the pose when the model is
  // first moved.
  if (Time::timeSinceLevelLoad() < kPlaceAfterLoad || !gun) return;
  const Vector3 bob = CamAndWeapAnimsComponent
                          ? Scaled(CamAndWeapAnimsComponent->weapPosAnim, weapPositionBobAmt)
                          : Vector3::zero();
  // Kick-back and bob are added after the damping: one is already smoothed and the other comes
  // from the animation, and damping them again would flatten and delay them.
  gun->SetLocalPosition(newPos + Vector3{0.0f, 0.0f, zPosRec} + bob);
}
