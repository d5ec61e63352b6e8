// Reloading: what starts and interrupts it, the magazine and shell-by-shell steps.
#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "player/body/FPSPlayer.h"
#include "player/cmd/InputControl.h"
#include "player/weapons/WeaponBehavior.h"

using engine::Time;

namespace {

// Runs a reload as one named sequence, started by CheckForReload or, once the magazine is empty,
// by CheckEmptyMagazine. A weapon whose bulletsToReload equals bulletsPerClip fills up after one
// wait; others loop through LoadShells a step at a time. The reloading flag keeps a second
// sequence from starting, and CheckReloadInterrupt lets held fire end a shell reload through
// StopReload. That reset puts the timestamps at -16, so elapsed-time tests read them as long past.
constexpr float kResetTime = -16.0f;

}  // namespace

bool WeaponBehavior::ReloadPressAllows() const {
  return !reloading && ammo > 0 && doReload && m_BulletsLeft < bulletsPerClip &&
         Time::time() - shootStartTime > fireRate && !FireHeld();
}

bool WeaponBehavior::CheckForReload() {
  if (!ReloadPressAllows()) return false;
  StartSequence("Reload", Reload());
  return true;
}

void WeaponBehavior::CheckEmptyMagazine() {
  // Refreshed before the checks below, so it stays current even when no reload starts.
  lastReload = Time::time() < reloadLastStartTime + reloadLastTime;
  if (m_BulletsLeft >= 1 || !doReload || Time::time() - shootStartTime <= 0.1f || !canShoot ||
      ammo <= 0 || reloading || RackSwitching() || WalkerHidesWeapon() || !Drawn())
    return;
  StartSequence("Reload", Reload());
}

void WeaponBehavior::CheckReloadInterrupt() {
  const bool shellReload = bulletsToReload != bulletsPerClip;
  // bulletsReloaded counts rounds, not steps: at 2 rounds a step it must reach 4 before fire can
  // interrupt.
  if (!FireHeld() || !reloading || !shellReload || bulletsReloaded < 2 * bulletsToReload ||
      Time::time() - reloadEndTime <= reloadTime)
    return;
  StopReload();
  CameraTrigger("CamIdle", 1.0f);
}

void WeaponBehavior::StopReload() {
  StopSequence("Reload");
  reloading = false;
  if (bulletsToReload != bulletsPerClip) {
    bulletsReloaded = 0;
    reloadEndTime = kResetTime;
    reloadLastStartTime = kResetTime;
  }
  // Only a reload clip is cut off; another sound on the same source plays on.
  if (otherfx && otherfx->clip && (otherfx->clip == reloadSnd || otherfx->clip == reloadLastSnd)) {
    otherfx->Stop();
    otherfx->clip = nullptr;
  }
}

engine::Sequence WeaponBehavior::Reload() {
  const bool magazine = bulletsToReload == bulletsPerClip;
  for (;;) {
    if (WalkerHidesWeapon() || Time::timeSinceLevelLoad() < 2.0f || ammo <= 0) co_return;
    if (isDual) HideDualMuzzles();
    if (FPSPlayer::Instance) FPSPlayer::Instance->zoomed = false;
    if (magazine) {
      if (otherfx && reloadSnd && otherfx->enabled()) {
        otherfx->clip = reloadSnd;
        otherfx->Play();
      }
      const bool rifleSlot = weaponNumber >= 5 && weaponNumber <= 7;
      CameraTrigger(PistolSprintAnim ? "CamReloadPistol"
                    : rifleSlot      ? "CamReloadAK47"
                                     : "CamReloadMP5",
                    1.0f);
      Trigger("Reload");
    }
    reloading = true;
    reloadStartTime = Time::time();
    burstState = false;
    burstShotsFired = 0;
    // The first shell of a fresh reload goes in without a wait, because bulletsReloaded is still
    // zero.
    if (magazine || bulletsReloaded > 0) {
      const bool shortStep = isShotGun && m_BulletsLeft < bulletsPerClip;
      co_await engine::WaitSeconds(shortStep ? reloadTime - 1.6f : reloadTime);
    }
    bulletsNeeded = bulletsPerClip - m_BulletsLeft;
    reloading = false;
    if (magazine) {
      // Needing 20 rounds with 12 in reserve takes 12, so ammo cannot drop below zero.
      const int taken = std::min(ammo, bulletsNeeded);
      ammo -= taken;
      SetBulletsLeft(m_BulletsLeft + taken);
      co_return;
    }
    if (bulletsNeeded <= 0) {
      bulletsReloaded = 0;
      co_return;
    }
    LoadShells();
  }
}

void WeaponBehavior::LoadShells() {
  const int missing = bulletsNeeded;
  if (missing < bulletsToReload) {
    if (ammo < missing) {
      SetBulletsLeft(m_BulletsLeft + ammo);
      ammo = 0;
    } else {
      ammo -= missing;
      SetBulletsLeft(bulletsPerClip);
      bulletsReloaded += bulletsToReload;
    }
  } else if (ammo < bulletsToReload) {
    SetBulletsLeft(m_BulletsLeft + ammo);
    ammo = 0;
  } else {
    ammo -= bulletsToReload;
    SetBulletsLeft(m_BulletsLeft + bulletsToReload);
    bulletsReloaded += bulletsToReload;
  }
  Trigger("Reload");
  CameraTrigger("CamReloadSingle", 1.0f);
  // missing predates this step while ammo follows it: 3 missing, 1 a step and 1 in reserve leaves
  // ammo at 0, so this was the last shell.
  const bool moreToCome = missing > bulletsToReload && ammo > 0;
  const auto& clip = moreToCome ? reloadSnd : reloadLastSnd;
  if (!moreToCome) {
    Trigger("Neutral");
    reloadLastStartTime = Time::time();
  }
  if (otherfx && clip && otherfx->enabled()) {
    // PlayOneShot gets the clip directly; storing it here lets StopReload recognise the sound.
    otherfx->clip = clip;
    otherfx->pitch = engine::Random::Range(0.95f, 1.0f) * Time::timeScale();
    // Cancels the source's own volume: 0.5 gives a scale of 2.
    otherfx->PlayOneShot(clip, otherfx->volume > 0.0f ? 1.0f / otherfx->volume : 1.0f);
  }
  reloadEndTime = Time::time();
}
