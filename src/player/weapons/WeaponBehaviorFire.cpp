// The weapon's frame step and trigger pull: fire modes, pull and release, the shot clock and the
// empty-trigger rules.
#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/ViewDispatcher.h"
#include "player/PlayerViewEvents.h"
#include "player/body/FPSPlayer.h"
#include "player/body/FPSRigidBodyWalker.h"
#include "player/body/PlayerEntity.h"
#include "player/cmd/InputControl.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"
#include "profile/MatchState.h"
#include "profile/SettingProxy.h"

using engine::Time;
using engine::Vector3;

namespace {

// Null when there is no player or no rack, so callers check the result before using it.
PlayerWeapons* Rack() {
  return FPSPlayer::Instance ? FPSPlayer::Instance->PlayerWeaponsComponent.get() : nullptr;
}

}  // namespace

bool WeaponBehavior::FireHeld() const {
  return InputControl::Instance && InputControl::Instance->fireHold;
}

// The order matters. Timers and aim come first, then the fade of the last flash, then input. Pull
// and release runs before the trigger, and the trigger before the burst, so a state set by one
// step is acted on in the same frame.
void WeaponBehavior::Update() {
  const float dt = Time::deltaTime();
  if (changeCd > 0.0f) changeCd -= dt;
  if (QM01::MatchState::Current().IsGameOver()) {
    if (muzzleFlash) muzzleFlash->gameObject().SetActive(false);
    if (isDual) HideDualMuzzles();
    return;
  }
  // Maps the setting onto the upper half of the range: 0 gives 0.5 and 1 gives 1.0. Reading it
  // every frame makes a changed setting count at once.
  zoomSensitivity = QM01::SettingProxy::Instance().Setting().SniperSensitivity() * 0.5f + 0.5f;
  const bool running = Time::timeScale() > 0.0f && dt > 0.0f;
  if (running) UpdateTimers();
  // This comes before the pause return so that the sources also receive the pitch of zero that
  // goes with a stopped clock.
  UpdateSourcePitch();
  if (Time::timeScale() == 0.0f) return;
  MuzzleFlashFade();
  // A missing player counts as alive here.
  if (!FPSPlayer::Instance || FPSPlayer::Instance->hitPoints() > 0.0f) {
    InputControl* input = InputControl::Instance.get();
    if (input && input->reloadPress) {
      if (ReloadPressAllows()) StartSequence("Reload", Reload());
      // The press is used up even when the reload is refused, so it cannot trigger a reload later
      // on.
      input->reloadPress = false;
    }
    if (PlayerWeapons* rack = Rack()) rack->displayingGrenade = false;
    if (fireOnRelease && ammo > 0) UpdatePullAndRelease();
    UpdateTrigger();
    UpdateBurst();
    if (Time::time() - shootStartTime > 0.2f) shooting = false;
  } else if (doReleaseFire) {
    if (PlayerWeapons* rack = Rack()) rack->offhandThrowActive = false;
  }
  // The crosshair share shrinks after every running frame; the next ray adds to whatever is left.
  if (running && starExpand > 0.0f) starExpand -= 50.0f * dt;
  if (useLight) FollowWeaponLight();
}

void WeaponBehavior::UpdateTimers() {
  if (const FPSPlayer* player = FPSPlayer::Instance.get(); player && player->FPSWalkerComponent) {
    horizontal = player->FPSWalkerComponent->inputX;
    vertical = player->FPSWalkerComponent->inputY;
  }
  UpdateAim();
  UpdateThirdPersonModel();
  UpdateWalkerHide();
  if (PlayerAlive()) {
    CheckEmptyMagazine();
    CheckReloadInterrupt();
    UpdatePose();
  }
  UpdateDryFire();
  // A pause longer than fireRate plus 0.2 ends the run of shots: 0.3 seconds for a fireRate of
  // 0.1. MuzzFlash compares this count with barrelSmokeShots.
  if (Time::time() - shootStartTime > fireRate + 0.2f) bulletsJustFired = 0;
}

void WeaponBehavior::UpdateAim() {
  const auto camera = CameraTransform();
  // Without a camera the ray, look direction and origin keep their previous values.
  if (!camera) return;
  weaponRayOrigin = camera->position();
  const auto parent = transform().parent();
  weaponRayDirection = parent ? parent->forward() : camera->forward();
  // weaponRayOrigin is the camera position, so the two cancel out and the result is
  // weaponRayDirection at length one.
  weaponLookDirection =
      (weaponRayOrigin + weaponRayDirection * 20.0f - camera->position()).normalized();
  // An explicit shotOrigin wins, then the muzzle moved back by shotOriginDist along its own
  // forward axis, then the camera.
  if (shotOrigin)
    origin = shotOrigin->position();
  else if (auto muzzle = CurrentMuzzle())
    origin = muzzle->position() - muzzle->forward() * shotOriginDist;
  else
    origin = camera->position();
}

void WeaponBehavior::UpdateThirdPersonModel() {
  const bool third = ThirdPerson();
  if (third) readyTimeAmt = 0.2f * readyTime;
  // Acting only on a change matters: saving the scale again while the model is shrunk would store
  // 0.001 as its real size.
  if (third == thirdPersonModel_) return;
  thirdPersonModel_ = third;
  if (!weaponMesh) return;
  // The first-person model shrinks out of sight while the body's own weapon is shown.
  if (third) {
    modelScale_ = weaponMesh->transform().localScale();
    weaponMesh->transform().SetLocalScale(Vector3{0.001f, 0.001f, 0.001f});
  } else {
    weaponMesh->transform().SetLocalScale(modelScale_);
  }
}

void WeaponBehavior::UpdatePose() {
  if (WalkerHidesWeapon()) {
    CancelWeaponPull();
    if (PlayerWeapons* rack = Rack()) {
      rack->pullGrenadeState = false;
      rack->grenadeThrownState = false;
    }
    canShoot = false;
    poseFrame_ = false;
    return;
  }
  // The first frame after the weapon was hidden stamps recoveryTime, and ReadyToShoot counts from
  // there. With a recoveryTimeAmt of 0.4, a weapon back at 10.0 can fire in first person after
  // 10.4.
  if (!poseFrame_) recoveryTime = Time::time();
  poseFrame_ = true;
  canShoot = true;
}

// Plays the empty click once per pull: cantFireState is cleared by the click and set again only
// when the trigger is let go.
void WeaponBehavior::UpdateDryFire() {
  if (!FireHeld()) {
    cantFireState = true;
    // This sample of the audio clock is what ShotClockAllows compares against. A clock that still
    // reads the same has not moved, and the shot clock then uses game time.
    if (Time::time() - oldTimeChecked > 2.0f) {
      oldTime = engine::AudioSettings::dspTime();
      oldTimeChecked = Time::time();
    }
    return;
  }
  if (!cantFireState || !canShoot || RackSwitching() || m_BulletsLeft > 0 || ammo > 0 || !doReload)
    return;
  float stateTime = 1.0f;
  if (weaponMesh)
    if (auto animator = weaponMesh->GetComponent<engine::Animator>())
      stateTime = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
  // The click waits until the current animation is past 65 percent. Without a mesh or animator the
  // default of 1.0 lets it through.
  if (stateTime <= 0.65f) return;
  if (firefx && noammoSnd && firefx->enabled()) firefx->PlayOneShot(noammoSnd, 1.0f);
  shooting = false;
  cantFireState = false;
}

// Sounds follow the time scale. At half speed a firePitch of 0.98 becomes 0.49.
void WeaponBehavior::UpdateSourcePitch() {
  const float scale = Time::timeScale();
  if (otherfx) otherfx->pitch = scale;
  if (firefx) firefx->pitch = firePitch * scale;
  // Pointers, not copies of the handles: this runs every frame.
  for (const auto* source : {&autoFireAsource1, &autoFireAsource2})
    if (*source && firefx) (*source)->pitch = firefx->pitch;
}

// Runs a throw or bow shot in three steps: pull while held, release once let go, then
// doReleaseFire, which UpdateTrigger takes as the trigger. An empty WeaponName marks a grenade.
// During an offhand throw the fire button is ignored and pullGrenadeState alone keeps the pull
// going.
void WeaponBehavior::UpdatePullAndRelease() {
  PlayerWeapons* rack = Rack();
  InputControl* input = InputControl::Instance.get();
  const bool isGrenade = WeaponName.empty();
  const bool offhand = rack && rack->offhandThrowActive;
  const bool pulling = (FireHeld() && !offhand) || (isGrenade && rack && rack->pullGrenadeState);
  const float now = Time::time();
  if (pulling && now - shootStartTime > fireRate && now - releaseTimer > releaseTime) {
    // The hold is capped, so fireHoldMult stays at 1 or below: 0.5 seconds of a maxHoldTime of 2
    // gives 0.25. maxHoldTime must be above zero.
    fireHoldTimer = std::min(fireHoldTimer + Time::deltaTime(), maxHoldTime);
    fireHoldMult = fireHoldTimer / maxHoldTime;
    if (!fireOnReleaseState) {
      Trigger("Pull");
      if (BodyAnimType() == kBowAnimType) BodyTrigger("BowPull");
      PlayOnOtherfx(pullSnd);
      pullTimer = now;
      pullAnimState = releaseAnimState = fireOnReleaseState = true;
      doReleaseFire = false;
    }
    // pulling was worked out above, so letting go of the grenade key ends the pull on the next
    // frame.
    if (isGrenade && rack && input && !input->grenadeHold) rack->pullGrenadeState = false;
  }
  // A short tap still waits out pullTime, so the release never cuts the pull animation short.
  if (!pulling && pullAnimState && now - pullTimer > pullTime && Drawn()) {
    pullAnimState = false;
    releaseTimer = now;
    if (!reloading) {
      Trigger(m_FireTrigger);
      if (BodyAnimType() == kThrowAnimType) BodyTrigger("Throw");
    }
    fireOnReleaseState = false;
  }
  if (releaseAnimState && !pullAnimState && now - releaseTimer > releaseTime) {
    if (!reloading) doReleaseFire = true;
    releaseAnimState = false;
    // offhand is true only when rack exists, so rack needs no check here.
    if (offhand && isGrenade) rack->grenadeThrownState = true;
  }
}

void WeaponBehavior::UpdateTrigger() {
  const bool held = FireHeld();
  if (!held && !fireOnRelease) {
    semiState = false;
    burstHold = false;
    return;
  }
  if (fireOnRelease && !doReleaseFire) {
    semiState = false;
    burstHold = false;
    return;
  }
  if (semiAuto) {
    // One attempt per pull, whether or not a shot came of it. Fire itself refuses when semiState
    // is set, so the flag must be raised after the call.
    if (semiState) return;
    Fire();
    semiState = true;
  } else if (!burstFire) {
    Fire();
  } else if (!burstState && !burstHold && burstShotsFired < burstShots) {
    burstState = true;
    burstHold = true;
  }
}

// Keeps calling Fire until burstShotsFired reaches burstShots, so a burst runs on after the
// trigger is released.
void WeaponBehavior::UpdateBurst() {
  if (!burstState) return;
  if (!canShoot || reloading || RackSwitching() || !Drawn()) burstShotsFired = 0;
  if (burstShotsFired < burstShots) {
    Fire();
  } else {
    burstState = false;
    burstShotsFired = 0;
  }
}

// Grenades and knives never count as empty. Other weapons need both counts at zero, so 5 in
// m_BulletsLeft with no ammo is not empty.
bool WeaponBehavior::IsEmpty() const {
  return !WeaponName.empty() && WeaponType != QM01::WeaponType::Knife && ammo <= 0 &&
         m_BulletsLeft <= 0;
}

void WeaponBehavior::EmptyTrigger() {
  PlayerWeapons* rack = Rack();
  if (isTestWeapon) {
    if (rack) rack->SwitchWeapon(rack->LastWeaponId() - 1);
    return;
  }
  auto& views = HxFramework::MVC::ViewDispatcher::Instance();
  // The first empty pull opens the supply panel. Another within two seconds switches weapon once,
  // and after that only reports that there is no ammo. Setting semiAuto stops a held trigger from
  // repeating this every frame.
  if (changeCd <= 0.0f) {
    changeCd = 2.0f;
    views.Dispatch(PlayerViewEvents::OpenSupplyAmmoPanel, engine::Payload(m_MaxAmmo));
  } else {
    semiAuto = true;
    if (firstNoAmmo) {
      if (FPSPlayer::Instance) FPSPlayer::Instance->SwitchNextWeapon();
      firstNoAmmo = false;
    } else {
      views.Dispatch(PlayerViewEvents::NoMoreAmmo);
    }
  }
  QM01::MatchState::Current().PlaySound("EmptyClip_" + std::to_string(engine::Random::Range(0, 4)),
                                        1.0f);
}

// A weapon that loads its whole clip at once cannot fire during a reload. One that loads in steps
// can, once it holds two steps' worth and reloadTime has passed since reloadEndTime: with a
// bulletsToReload of 1, that means 2 bullets.
bool WeaponBehavior::ReloadBlocksFire() const {
  const bool magazineWeapon = bulletsToReload == bulletsPerClip;
  if (magazineWeapon) return reloading;
  if (reloading)
    return !(m_BulletsLeft >= 2 * bulletsToReload && Time::time() - reloadEndTime > reloadTime);
  return m_BulletsLeft <= 0;
}

// A release shot skips the pose, switch and recovery checks, but the weapon must still be drawn.
bool WeaponBehavior::ReadyToShoot() const {
  const float now = Time::time();
  const bool releaseShot = doReleaseFire;
  if (!((canShoot && !RackSwitching()) || releaseShot)) return false;
  if (!releaseShot && !ThirdPerson() && now <= recoveryTime + recoveryTimeAmt) return false;
  return Drawn();
}

// Besides answering, this moves the shot clock, so Fire asks it last, when nothing else stands in
// the way. Rates under 0.3 use the audio clock while it is moving, others use game time.
bool WeaponBehavior::ShotClockAllows() {
  const double audioNow = engine::AudioSettings::dspTime();
  if (audioNow != oldTime && fireRate < 0.3f) {
    time = audioNow;
    audioDisabled = false;
  } else {
    time = Time::time();
    // Times from the audio clock mean nothing on the game clock, so both are reset once on the
    // change.
    if (!audioDisabled) {
      lastFireTime = 0.0;
      nextFireTime = 0.0;
      audioDisabled = true;
    }
  }
  if (time < lastFireTime + 0.8 * fireRate) return false;
  // After a real pause the schedule restarts from now. Otherwise nextFireTime would lag behind and
  // let a string of shots catch up too quickly.
  if (time > lastFireTime + firingPauseMinimumTime) nextFireTime = time;
  if (Time::timeScale() < 1.0f && Time::time() - shootStartTime < fireRate) return false;
  // A shot may leave early by schedulingTime: with 0.02 and a slot at 5.00, it is allowed after
  // 4.98.
  return time > nextFireTime - schedulingTime;
}

void WeaponBehavior::Fire() {
  if (damage == 0.0f) return;
  // There is no return here because an empty weapon fails the next check, whichever count doReload
  // selects.
  if (IsEmpty()) EmptyTrigger();
  if ((doReload && m_BulletsLeft <= 0) || (!doReload && ammo <= 0) || (semiAuto && semiState))
    return;
  if (ReloadBlocksFire() || !ReadyToShoot() || !ShotClockAllows()) return;
  ShotLeaves();
}

void WeaponBehavior::ShotLeaves() {
  firePitch = engine::Random::Range(0.96f, 1.0f);
  const bool slowed = Time::timeScale() < 1.0f;
  if (IsMelee()) {
    if (firefx && meleeSnd) firefx->PlayOneShot(meleeSnd, fireVol);
  } else if (!slowed) {
    QM01::MatchState::Current().PlaySound(fireSnd, 1.0f);
  } else if (firefx && fireSnd) {
    // Slow motion plays through firefx because UpdateSourcePitch lowers that source's pitch with
    // the time scale.
    firefx->PlayOneShot(fireSnd, fireVol);
  }
  // The next slot is counted from this slot, not from the current time, so frame delays do not add
  // up. A slot at 5.00 fired at 5.01 with a fireRate of 0.1 is followed by 5.10.
  lastFireTime = nextFireTime;
  nextFireTime += fireRate;
  StopReload();
  StartSequence("FireOneShot", FireOneShot());
  if (!IsMelee()) {
    // Counted before MuzzFlash, which reads the number to decide on barrel smoke.
    ++bulletsJustFired;
    MuzzFlash();
    if (spawnShell) StartSequence(EjectShell());
  }
  shootStartTime = Time::time();
  shooting = true;
  doReleaseFire = false;
  // A grenade counts as thrown only now that it leaves the hand, once per throw; the switch back
  // comes after the throw has started so it cannot cut it off.
  if (WeaponName.empty()) {
    if (FPSPlayer* player = FPSPlayer::Instance.get())
      if (::PlayerEntity* entity = player->PlayerEntity())
        entity->SetGrenadeNum(entity->GrenadeNum() - 1);
    if (PlayerWeapons* rack = Rack()) rack->SwitchWeapon(rack->LastWeaponId() - 1);
  }
}
