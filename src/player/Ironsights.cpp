/*
 * Drives the camera and sight while the player aims, once per frame. Update takes the current
 * weapon from the rack, smooths its kick-back and moves the field of view towards nextFov, then
 * chooses a new nextFov from the stance or the sight. Since the move comes before the choice, a
 * new target reaches the camera one frame later. ShowSight and HideSight are opposites: what one
 * sets for smoothing, walking, look sensitivity and sound, the other sets back.
 */
#include "player/Ironsights.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Mathf.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Lifetime.h"
#include "player/CamAndWeapAnims.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/PlayerWeapons.h"
#include "player/SmoothMouseLook.h"
#include "player/weapons/WeaponBehavior.h"

ENGINE_COMPONENT(Ironsights)

using engine::Time;

float Ironsights::CameraFov = 30.0f;

namespace {

// Seconds an aimed weapon may stay unready before HideSight runs.
constexpr float kSightHoldBack = 0.5f;
constexpr float kKickBackTime = 0.1f;

// The comma expression registers the reset during static initialisation and yields true; the
// constant exists only to make that happen.
const bool kCameraFovResets =
    (engine::StaticState::Register([] { Ironsights::CameraFov = 30.0f; }), true);

}  // namespace

void Ironsights::Describe(engine::Fields& f) {
  f("defaultFov", &Ironsights::defaultFov);
  f("sprintFov", &Ironsights::sprintFov);
  f("zoomMode", &Ironsights::zoomMode);
  f("zoomSensitivity", &Ironsights::zoomSensitivity);
  f("sightsUpSnd", &Ironsights::sightsUpSnd);
  f("sightsDownSnd", &Ironsights::sightsDownSnd);
  f("camPositionBobAmt", &Ironsights::camPositionBobAmt);
  f("camAngleBobAmt", &Ironsights::camAngleBobAmt);
}

void Ironsights::Start() {
  FPSPlayerComponent = GetComponent<FPSPlayer>();
  if (!FPSPlayerComponent) FPSPlayerComponent = FPSPlayer::Instance;
  FPSWalkerComponent = GetComponent<FPSRigidBodyWalker>();
  // Copied once, so the player must have found its rack before this Start runs.
  if (FPSPlayerComponent) PlayerWeaponsComponent = FPSPlayerComponent->PlayerWeaponsComponent;
  MouseLookComponent = SmoothMouseLook::Instance;
  CamAndWeapAnimsComponent = GetComponentInChildren<CamAndWeapAnims>(true);
  if (CamAndWeapAnimsComponent)
    CamAndWeapAnimator = CamAndWeapAnimsComponent->GetComponent<engine::Animator>();
  aSource = gameObject().AddComponent<engine::AudioSource>();
  aSource->playOnAwake = false;
  aSource->spatialBlend = 0.0f;
  PlayIdleAnim();
}

// The three wrappers below each pass one true flag, so the animator never sees two stances at
// once.
void Ironsights::PlayAnim(bool idle, bool walking, bool sprinting) {
  if (!CamAndWeapAnimator) return;
  CamAndWeapAnimator->SetBool("Idle", idle);
  CamAndWeapAnimator->SetBool("Walking", walking);
  CamAndWeapAnimator->SetBool("Sprinting", sprinting);
}

void Ironsights::PlayIdleAnim() { PlayAnim(true, false, false); }
void Ironsights::PlayWalkingAnim() { PlayAnim(false, true, false); }
void Ironsights::PlaySprintingAnim() { PlayAnim(false, false, true); }

void Ironsights::Update() {
  // A paused or zero-length frame changes nothing, so the hold timer and the smoothing keep their
  // state.
  if (Time::timeScale() <= 0.0f || Time::deltaTime() <= 0.0f || Time::smoothDeltaTime() <= 0.0f)
    return;
  if (PlayerWeaponsComponent)
    WeaponBehaviorComponent = PlayerWeaponsComponent->CurrentWeaponBehaviorComponent;
  const bool aimed = FPSPlayerComponent && FPSPlayerComponent->zoomed;
  if (WeaponBehaviorComponent) KickBack(*WeaponBehaviorComponent, aimed);
  MoveFov();
  if (!aimed) {
    StanceFov();
    // The hold-back counts while the player stays aimed; each new aim gets its own.
    waitHideAim = 0.0f;
  }

  if (aimed && WeaponBehaviorComponent && SightReady(*WeaponBehaviorComponent)) {
    ShowSight(*WeaponBehaviorComponent);
    return;
  }
  if (aimed && waitHideAim < kSightHoldBack) {
    // Held back: a bolt cycling or a short reload does not drop the sight at once.
    waitHideAim += Time::deltaTime();
    // Keeps the aimed target during the hold, so the view does not widen while a bolt cycles.
    nextFov = CameraFov;
    return;
  }
  HideSight(WeaponBehaviorComponent.get(), aimed);
}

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
  // The step gets five times the frame time, so a FovSmoothSpeed of 0.09 behaves like 0.018 s.
  // dampFOV carries the speed from frame to frame.
  newFov = engine::Mathf::SmoothDamp(camera->fieldOfView, nextFov, dampFOV, FovSmoothSpeed,
                                     engine::Mathf::Infinity, 5.0f * Time::deltaTime());
  camera->fieldOfView = newFov;
}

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
  // Any one of these cancels the sprint view: a sprinting player who jumps gets defaultFov and,
  // being off the ground, the idle animation.
  const bool sprinting =
      walker.sprintActive && !walker.prone && !walker.jumping && !walker.cancelSprint && !reloading;
  if (walker.grounded)
    sprinting ? PlaySprintingAnim() : PlayWalkingAnim();
  else
    PlayIdleAnim();
  nextFov = sprinting ? sprintFov : defaultFov;
}

// Each test can veto the sight: low health, an empty rack slot, a recent weapon switch, a reload,
// then the fire rate. With a fireRate of 1.5 the sight returns 1.4 s after the shot.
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

// Needs SightReady to have passed in the same frame, since that is what proves FPSPlayerComponent
// is set.
void Ironsights::ShowSight(const WeaponBehavior& weapon) {
  FPSPlayerComponent->ShowSight(true);
  waitHideAim = 0.0f;
  nextFov = CameraFov;
  FovSmoothSpeed = 0.09f;
  yDampSpeed = 0.09f;
  zDampSpeed = 0.15f;
  if (FPSWalkerComponent) FPSWalkerComponent->zoomSpeed = true;
  if (MouseLookComponent)
    MouseLookComponent->sensitivityAmt = MouseLookComponent->sensitivity * weapon.zoomSensitivity;
  // A true zoomSfxState means the raise sound is still due, so it plays once per aim although this
  // runs every aimed frame.
  if (zoomSfxState && weapon.meleeSwingDelay <= 0.0f && !weapon.unarmed) {
    PlaySight(sightsUpSnd);
    zoomSfxState = false;
  }
}

// Runs on every unaimed frame, so repeating it must be harmless; weapon may be null.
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
}

void Ironsights::PlaySight(const std::shared_ptr<engine::AudioClip>& clip) {
  if (!aSource || !clip) return;
  // The pitch follows the time scale, so slow motion slows the sound too.
  aSource->pitch = Time::timeScale();
  aSource->PlayOneShot(clip);
}
