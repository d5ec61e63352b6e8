/*
 * Sets a weapon up, supplies its ammunition and answers the small state queries that the rest of
 * the class relies on. Start does the one-time work: arm model, muzzles, audio sources, hit masks
 * and ammo limits. InitializeWeapon prepares the weapon for use and, during a rack switch, starts
 * the draw timer that Drawn later checks. SetWeaponAttribute loads the record's numbers, and
 * SetBulletsLeft keeps the HUD in step with the magazine. Queries that go through
 * FPSPlayer::Instance return a fallback when there is no player.
 */
#include "player/weapons/WeaponBehavior.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/GameLayers.h"
#include "hud/GamePanelMediator.h"
#include "player/body/FPSPlayer.h"
#include "player/body/FPSRigidBodyWalker.h"
#include "player/body/PlayerCharacter.h"
#include "player/camera/SmoothMouseLook.h"
#include "player/cmd/InputControl.h"
#include "player/weapons/PlayerWeapons.h"
#include "profile/GameInfoProxy.h"
#include "profile/MatchState.h"
#include "profile/PlayerModel.h"

using HxFramework::GameLayers;

ENGINE_COMPONENT(WeaponBehavior)

void WeaponBehavior::Describe(engine::Fields& f) {
  // Each key ties a template value to its member. Working copies and run-time state stay out of
  // the list: shotSpread is here, for example, while shotSpreadAmt is filled from it in Start.
  f("weaponNumber", &WeaponBehavior::weaponNumber);
  f("haveWeapon", &WeaponBehavior::haveWeapon);
  f("cycleSelect", &WeaponBehavior::cycleSelect);
  f("droppable", &WeaponBehavior::droppable);
  f("addsToTotalWeaps", &WeaponBehavior::addsToTotalWeaps);
  f("verticalWeapon", &WeaponBehavior::verticalWeapon);
  f("unarmed", &WeaponBehavior::unarmed);
  f("weaponMesh", &WeaponBehavior::weaponMesh);
  f("WeaponType", &WeaponBehavior::WeaponType);
  f("thirdPersonAnimType", &WeaponBehavior::thirdPersonAnimType);
  f("damage", &WeaponBehavior::damage);
  f("force", &WeaponBehavior::force);
  f("range", &WeaponBehavior::range);
  f("fireRate", &WeaponBehavior::fireRate);
  f("projectileCount", &WeaponBehavior::projectileCount);
  f("projectilePoolIndex", &WeaponBehavior::projectilePoolIndex);
  f("projectileForce", &WeaponBehavior::projectileForce);
  f("minimumProjForce", &WeaponBehavior::minimumProjForce);
  f("pullProjectileForce", &WeaponBehavior::pullProjectileForce);
  f("projRotUp", &WeaponBehavior::projRotUp);
  f("projRotSide", &WeaponBehavior::projRotSide);
  f("fuseTime", &WeaponBehavior::fuseTime);
  f("semiAuto", &WeaponBehavior::semiAuto);
  f("burstFire", &WeaponBehavior::burstFire);
  f("burstShots", &WeaponBehavior::burstShots);
  f("fireOnRelease", &WeaponBehavior::fireOnRelease);
  f("pullTime", &WeaponBehavior::pullTime);
  f("releaseTime", &WeaponBehavior::releaseTime);
  f("maxHoldTime", &WeaponBehavior::maxHoldTime);
  f("meleeSwingDelay", &WeaponBehavior::meleeSwingDelay);
  f("tpMeleeSwingDelay", &WeaponBehavior::tpMeleeSwingDelay);
  f("showAimingCrosshair", &WeaponBehavior::showAimingCrosshair);
  f("KinfeRayPoint", &WeaponBehavior::KinfeRayPoint);
  f("TrailWaitTime", &WeaponBehavior::TrailWaitTime);
  f("TrailShowTime", &WeaponBehavior::TrailShowTime);
  f("isRPG", &WeaponBehavior::isRPG);
  f("isShotGun", &WeaponBehavior::isShotGun);
  f("isDual", &WeaponBehavior::isDual);
  f("m_FireTrigger", &WeaponBehavior::m_FireTrigger);
  f("doReload", &WeaponBehavior::doReload);
  f("nonReloadWeapon", &WeaponBehavior::nonReloadWeapon);
  f("PistolSprintAnim", &WeaponBehavior::PistolSprintAnim);
  f("canJumpZoom", &WeaponBehavior::canJumpZoom);
  f("readyTime", &WeaponBehavior::readyTime);
  f("bulletMask", &WeaponBehavior::bulletMask);
  f("shotOrigin", &WeaponBehavior::shotOrigin);
  f("shotOriginDist", &WeaponBehavior::shotOriginDist);
  f("muzzleFlash", &WeaponBehavior::muzzleFlash);
  f("muzzleFlashL", &WeaponBehavior::muzzleFlashL);
  f("muzzleFlashR", &WeaponBehavior::muzzleFlashR);
  f("fireSnd", &WeaponBehavior::fireSnd);
  f("fireVol", &WeaponBehavior::fireVol);
  f("meleeSnd", &WeaponBehavior::meleeSnd);
  f("noammoSnd", &WeaponBehavior::noammoSnd);
  f("readySnd", &WeaponBehavior::readySnd);
  f("pullSnd", &WeaponBehavior::pullSnd);
  f("reloadSnd", &WeaponBehavior::reloadSnd);
  f("reloadLastSnd", &WeaponBehavior::reloadLastSnd);
  f("shotSpread", &WeaponBehavior::shotSpread);
  f("useRecoilIncrease", &WeaponBehavior::useRecoilIncrease);
  f("shotsBeforeRecoil", &WeaponBehavior::shotsBeforeRecoil);
  f("aimDirRecoilIncrease", &WeaponBehavior::aimDirRecoilIncrease);
  f("viewKickIncrease", &WeaponBehavior::viewKickIncrease);
  f("fireModeSelectable", &WeaponBehavior::fireModeSelectable);
  f("kickUp", &WeaponBehavior::kickUp);
  f("kickSide", &WeaponBehavior::kickSide);
  f("kickRoll", &WeaponBehavior::kickRoll);
  f("useViewClimb", &WeaponBehavior::useViewClimb);
  f("viewClimbUp", &WeaponBehavior::viewClimbUp);
  f("viewClimbSide", &WeaponBehavior::viewClimbSide);
  f("viewClimbRight", &WeaponBehavior::viewClimbRight);
  f("kickBackAmtUnzoom", &WeaponBehavior::kickBackAmtUnzoom);
  f("kickBackAmtZoom", &WeaponBehavior::kickBackAmtZoom);
  f("useWeaponKick", &WeaponBehavior::useWeaponKick);
  f("ammo", &WeaponBehavior::ammo);
  f("bulletsPerClip", &WeaponBehavior::bulletsPerClip);
  f("bulletsToReload", &WeaponBehavior::bulletsToReload);
  f("maxAmmo", &WeaponBehavior::maxAmmo);
  f("reloadTime", &WeaponBehavior::reloadTime);
  f("reloadLastTime", &WeaponBehavior::reloadLastTime);
  f("zoomXPosition", &WeaponBehavior::zoomXPosition);
  f("zoomYPosition", &WeaponBehavior::zoomYPosition);
  f("zoomZPosition", &WeaponBehavior::zoomZPosition);
  f("unzoomYPosition", &WeaponBehavior::unzoomYPosition);
  f("unzoomZPosition", &WeaponBehavior::unzoomZPosition);
  f("strafeSideZoom", &WeaponBehavior::strafeSideZoom);
  f("strafeSideUnzoom", &WeaponBehavior::strafeSideUnzoom);
  f("strafeSideSprint", &WeaponBehavior::strafeSideSprint);
  f("idleSwayAmt", &WeaponBehavior::idleSwayAmt);
  f("swimIdleSwayAmt", &WeaponBehavior::swimIdleSwayAmt);
  f("zoomIdleSwayAmt", &WeaponBehavior::zoomIdleSwayAmt);
  f("swayAmountUnzoomed", &WeaponBehavior::swayAmountUnzoomed);
  f("swayAmountZoomed", &WeaponBehavior::swayAmountZoomed);
  f("walkPositionBob", &WeaponBehavior::walkPositionBob);
  f("walkAngleBob", &WeaponBehavior::walkAngleBob);
  f("sprintPositionBob", &WeaponBehavior::sprintPositionBob);
  f("sprintAngleBob", &WeaponBehavior::sprintAngleBob);
  f("crouchPositionBob", &WeaponBehavior::crouchPositionBob);
  f("crouchAngleBob", &WeaponBehavior::crouchAngleBob);
  f("pronePositionBob", &WeaponBehavior::pronePositionBob);
  f("proneAngleBob", &WeaponBehavior::proneAngleBob);
  f("zoomPositionBob", &WeaponBehavior::zoomPositionBob);
  f("zoomAngleBob", &WeaponBehavior::zoomAngleBob);
  f("fpZoomForTp", &WeaponBehavior::fpZoomForTp);
  f("zoomFOV", &WeaponBehavior::zoomFOV);
  f("tpZoomFOV", &WeaponBehavior::tpZoomFOV);
  f("horizontalDZ", &WeaponBehavior::horizontalDZ);
  f("verticalDZUpper", &WeaponBehavior::verticalDZUpper);
  f("verticalDZLower", &WeaponBehavior::verticalDZLower);
  f("rollSwayAmt", &WeaponBehavior::rollSwayAmt);
  f("strafeRoll", &WeaponBehavior::strafeRoll);
  f("backstabRoll", &WeaponBehavior::backstabRoll);
  f("blockRoll", &WeaponBehavior::blockRoll);
  f("zoomIsBlock", &WeaponBehavior::zoomIsBlock);
  f("useLight", &WeaponBehavior::useLight);
  f("lightOn", &WeaponBehavior::lightOn);
  f("flipLightFacing", &WeaponBehavior::flipLightFacing);
  f("useZoomSwitch", &WeaponBehavior::useZoomSwitch);
  f("lightBaseObj", &WeaponBehavior::lightBaseObj);
  f("lightConeMesh", &WeaponBehavior::lightConeMesh);
  f("point", &WeaponBehavior::point);
  f("TPmuzzleRenderer", &WeaponBehavior::TPmuzzleRenderer);
  f("muzzleFlashColor", &WeaponBehavior::muzzleFlashColor);
  f("muzzleLightObj", &WeaponBehavior::muzzleLightObj);
  f("muzzleLightDelay", &WeaponBehavior::muzzleLightDelay);
  f("muzzleLightReduction", &WeaponBehavior::muzzleLightReduction);
  f("muzzActive", &WeaponBehavior::muzzActive);
  f("useMuzzleSmoke", &WeaponBehavior::useMuzzleSmoke);
  f("muzzleSmokeParticles", &WeaponBehavior::muzzleSmokeParticles);
  f("muzzleSmokeOffset", &WeaponBehavior::muzzleSmokeOffset);
  f("muzzleSmokeColor", &WeaponBehavior::muzzleSmokeColor);
  f("muzzleSmokeAlpha", &WeaponBehavior::muzzleSmokeAlpha);
  f("smokeForward", &WeaponBehavior::smokeForward);
  f("thirdPersonSmokePos", &WeaponBehavior::thirdPersonSmokePos);
  f("barrelSmokeParticles", &WeaponBehavior::barrelSmokeParticles);
  f("barrelSmokeOffset", &WeaponBehavior::barrelSmokeOffset);
  f("barrelSmokeShots", &WeaponBehavior::barrelSmokeShots);
  f("barrelSmokeDuration", &WeaponBehavior::barrelSmokeDuration);
  f("useTracers", &WeaponBehavior::useTracers);
  f("tracerOffset", &WeaponBehavior::tracerOffset);
  f("tracerDist", &WeaponBehavior::tracerDist);
  f("tracerSwimDist", &WeaponBehavior::tracerSwimDist);
  f("tracerDistTp", &WeaponBehavior::tracerDistTp);
  f("spawnShell", &WeaponBehavior::spawnShell);
  f("shellRBPoolIndex", &WeaponBehavior::shellRBPoolIndex);
  f("shellEjectPosition", &WeaponBehavior::shellEjectPosition);
  f("shellEjectPositionZoom", &WeaponBehavior::shellEjectPositionZoom);
  f("shellEjectPositionTP", &WeaponBehavior::shellEjectPositionTP);
  f("shellScale", &WeaponBehavior::shellScale);
  f("shellEjectDelay", &WeaponBehavior::shellEjectDelay);
  f("shellForce", &WeaponBehavior::shellForce);
  f("shellUp", &WeaponBehavior::shellUp);
  f("shellSide", &WeaponBehavior::shellSide);
  f("shellForward", &WeaponBehavior::shellForward);
  f("shellRotateUp", &WeaponBehavior::shellRotateUp);
  f("shellRotateSide", &WeaponBehavior::shellRotateSide);
  f("shellDuration", &WeaponBehavior::shellDuration);
}

void WeaponBehavior::SetBulletsLeft(int value) {
  // The HUD receives the new count as an argument because m_BulletsLeft still holds the old one
  // here. It also receives the current ammo, so a caller that changes both must set ammo first.
  // The count is stored even when the HUD is skipped.
  if (!QM01::MatchState::Current().IsGameOver())
    if (auto* hud = QM05::GamePanelMediator::GamePanelExpan())
      hud->RefreshMagazine(WeaponType, value, ammo);
  m_BulletsLeft = value;
}

void WeaponBehavior::SetSpreadPerShot(float value) {
  m_SpreadPerShot = std::min(value, 2.5f);
  if (QM01::MatchState::Current().IsGameOver()) return;
  auto* hud = QM05::GamePanelMediator::GamePanelExpan();
  if (!hud) return;
  const FPSPlayer* player = FPSPlayer::Instance.get();
  // A missing player or walker adds nothing to the crosshair size.
  const float walker =
      player && player->FPSWalkerComponent ? player->FPSWalkerComponent->StarExpand() : 0.0f;
  // With starExpand and the walker's share at 0, a spread of 1.0 gives 20 + 20 = 40, and the cap
  // of 2.5 gives 50 + 20 = 70.
  hud->RefresbStar(starExpand + 20.0f * m_SpreadPerShot + walker + 20.0f);
}

void WeaponBehavior::SetWeaponAttribute(QM01::WeaponType weaponType, const std::string& weaponName,
                                        float damageValue, int magazineCapacity, int ammoValue,
                                        int /*range*/, float fireRateValue, float /*moveSpeed*/) {
  // The shot length stays the template's and the walk speed is read from the record at each
  // switch, so range and move speed change nothing here.
  WeaponType = weaponType;
  WeaponName = weaponName == "Empty" ? std::string() : weaponName;
  // The fraction is cut off, not rounded: 37.9 becomes 37.
  damage = static_cast<float>(static_cast<int>(damageValue));
  // A launcher takes one round per magazine whatever the record says. The isRPG test comes first,
  // so it also wins if isShotGun is set.
  if (isRPG) {
    bulletsPerClip = 1;
    bulletsToReload = 1;
  } else if (isShotGun) {
    bulletsPerClip = magazineCapacity;
    bulletsToReload = 3;
    // The zombie mode bonus is cut to a whole number again: 37 * 3.5 = 129.5 becomes 129.
    if (QM01::MatchState::Current().CurGameMode() == ::GameMode::Zombie)
      damage = static_cast<float>(static_cast<int>(damage * 3.5f));
  } else {
    bulletsPerClip = magazineCapacity;
    bulletsToReload = magazineCapacity;
  }
  // Keeps the record's full reserve as the refill level for SupplyAmmo, even where the next step
  // lowers ammo itself.
  m_MaxAmmo = ammoValue;
  ammo = ammoValue;
  // This mode starts with a single magazine in reserve: a record of 120 with a capacity of 30
  // gives ammo 30, while a record of 0 stays at 0.
  if (QM01::GameInfoProxy::Instance().GameMode == ::GameMode::BattleGrounds)
    ammo = ammoValue != 0 ? magazineCapacity : 0;
  // Comes after ammo is settled, so the HUD shows the new reserve.
  SetBulletsLeft(magazineCapacity);
  // Turns shots per second into seconds between shots: 10 becomes 0.1. Zero or a negative rate
  // keeps the present interval and avoids a division by zero.
  fireRate = fireRateValue > 0.0f ? 1.0f / fireRateValue : fireRate;
  isTestWeapon = ammoValue == 0;
}

void WeaponBehavior::InitializeWeapon() {
  // Audio sources are told apart by their order on the object: the first fires, the second plays
  // the other sounds, the third alternates with the first in automatic fire. Reordering them swaps
  // these roles.
  const auto sources = GetComponents<engine::AudioSource>();
  if (!sources.empty()) {
    firefx = sources[0];
    firefx->clip = fireSnd;
    firefx->spatialBlend = 0.0f;
    // This is the same source as firefx, so a change to one, such as its clip, also shows in the
    // other.
    autoFireAsource1 = sources[0];
  }
  if (sources.size() > 1) otherfx = sources[1];
  if (sources.size() > 2) {
    autoFireAsource2 = sources[2];
    autoFireAsource2->clip = fireSnd;
  }
  // This is a copy, so a later change to fireRate does not reach firingPauseMinimumTime until it
  // is assigned again.
  firingPauseMinimumTime = fireRate;
  // Drops a pull left half finished from the last use, so the weapon does not come up with its
  // hold timer already running.
  CancelWeaponPull();
  muzzActive = true;
  if (useLight) SwitchLight(lightOn);
  const bool emptyReserveWeapon = EmptyReserveWeapon();
  // Has to run before the early return below, because an empty reserve weapon leaves there and
  // still needs to be hidden.
  UpdateWalkerHide();
  // Past this point is the draw proper. It is skipped for an empty reserve weapon, during the
  // first two seconds of a level, and when the rack is not switching, so those cases get no new
  // ready time, sound or animation.
  if (emptyReserveWeapon || engine::Time::timeSinceLevelLoad() <= 2.0f || !RackSwitching()) return;
  StopReload();
  startTime = engine::Time::time();
  // An offhand throw readies faster: 0.6 * 0.4 = 0.24 seconds with the defaults. The flag is used
  // up here so that the next draw is a normal one, and the return skips the ready sound and
  // animation.
  if (isOffhandThrow) {
    readyTimeAmt = readyTime * offhandThrowReadyMod;
    isOffhandThrow = false;
    return;
  }
  readyTimeAmt = readyTime;
  PlayOnOtherfx(readySnd);
  const PlayerWeapons* rack =
      FPSPlayer::Instance ? FPSPlayer::Instance->PlayerWeaponsComponent.get() : nullptr;
  // While an offhand throw is active the ready sound still plays, but the model does not get its
  // draw animation.
  if (!rack || !rack->offhandThrowActive) Trigger("Ready");
}

// Replaces the arm model and moves the gun across to the new one. Two game modes and the blue camp
// keep the model they have; missing player information does not prevent the swap. If the template
// fails to load or there is no weaponMesh, nothing has been changed yet and the old model stays.
void WeaponBehavior::ChangeArm() {
  const ::GameMode mode = QM01::GameInfoProxy::Instance().GameMode;
  if (mode == ::GameMode::PVE || mode == ::GameMode::MountainSnipe) return;
  const auto& pvp = QM01::GameInfoProxy::Instance().PVPInfo;
  if (pvp && pvp->PlayerInfo && pvp->PlayerInfo->Camp == PVPCamp::BLUE) return;
  const auto arm = engine::ResourceFolder::Load<engine::ObjectTemplate>("Player3D/Arm02");
  if (!arm || !weaponMesh) return;
  engine::Ref<engine::SceneObject> old = weaponMesh;
  engine::Ref<engine::SceneObject> fresh =
      engine::Instantiate(arm, engine::Ref<engine::Transform>(transform()));
  fresh->name = old->name;
  fresh->transform().SetLocalPosition(engine::Vector3::zero());
  fresh->transform().SetLocalEulerAngles(engine::Vector3::zero());
  fresh->transform().SetLocalScale(engine::Vector3::one());
  // The new arms take over the old controller, so the trigger names sent by Trigger keep working
  // after the swap.
  if (auto oldAnimator = old->GetComponent<engine::Animator>()) {
    auto animator = fresh->GetComponent<engine::Animator>();
    if (!animator) animator = fresh->AddComponent<engine::Animator>();
    animator->controller = oldAnimator->controller;
  }
  // The gun is expected as the fourth child of the arm model, hence a count above 3 for index 3.
  // It must be moved before the old model is destroyed, or it would be destroyed with it.
  if (old->transform().childCount() > 3) {
    auto gun = old->transform().GetChild(3);
    gun->SetParent(engine::Ref<engine::Transform>(fresh->transform()), false);
    gun->SetLocalScale(engine::Vector3::one());
  }
  engine::DestroyImmediate(old);
  weaponMesh = fresh;
  // Switching the model off and on makes it go through its enable step again, now with the gun
  // attached and the controller set.
  fresh->SetActive(false);
  fresh->SetActive(true);
  if (gameObject().name == "Empty" && fresh->transform().childCount() > 2)
    fresh->transform().GetChild(2)->gameObject().SetActive(false);
}

void WeaponBehavior::UpdateWalkerHide() const {
  if (FPSPlayer* player = FPSPlayer::Instance.get(); player && player->FPSWalkerComponent)
    player->FPSWalkerComponent->hideWeapon = EmptyReserveWeapon();
}

// The reserve is only ever raised: with m_MaxAmmo at 120, an ammo of 40 becomes 120 and an ammo of
// 150 stays. It changes before SetBulletsLeft so that the HUD shows both new numbers.
void WeaponBehavior::SupplyAmmo(bool addAmmo) {
  // The grenade's record holds no reserve: a refill must not take the ones carried away.
  if (addAmmo) ammo = std::max(ammo, m_MaxAmmo);
  SetBulletsLeft(bulletsPerClip);
  firstNoAmmo = true;
  // m_SemiAuto is empty until Start has recorded the template's fire mode; before that, semiAuto
  // is left alone.
  if (m_SemiAuto) semiAuto = *m_SemiAuto;
}

void WeaponBehavior::GetAmmo() {
  ammo += bulletsPerClip;
  // The magazine count does not change; the call is there to redraw the HUD with the larger
  // reserve.
  SetBulletsLeft(m_BulletsLeft);
}

void WeaponBehavior::CancelWeaponPull() {
  fireOnReleaseState = false;
  pullAnimState = false;
  releaseAnimState = false;
  fireHoldTimer = 0.0f;
  fireHoldMult = 0.0f;
}

// Takes turns between two sources so that a shot's sound can ring on while the next one starts.
// The flag begins false, so the first call uses autoFireAsource2.
void WeaponBehavior::PlayerAltAutoFireSources(float /*playTime*/) {
  if (curAutofireAsource) {
    if (autoFireAsource1) autoFireAsource1->Play();
    curAutofireAsource = false;
  } else {
    if (autoFireAsource2) autoFireAsource2->Play();
    curAutofireAsource = true;
  }
}

int WeaponBehavior::BodyAnimType() const {
  // A template value of 0 or more wins over the weapon type. That is the way to reach the bow set,
  // since no case below returns it.
  if (thirdPersonAnimType >= 0) return thirdPersonAnimType;
  switch (WeaponType) {
    case QM01::WeaponType::Pistol:
      return 0;
    case QM01::WeaponType::Sniper:
      return 2;
    case QM01::WeaponType::RPG:
      return 3;
    case QM01::WeaponType::Knife:
      return 4;
    case QM01::WeaponType::Zombie:
      return 5;
    case QM01::WeaponType::Prop:
      return kThrowAnimType;
    case QM01::WeaponType::Assault:
      break;
  }
  // Reached by Assault and by a value that matches no case, so both use the rifle set.
  return 1;
}

void WeaponBehavior::Trigger(std::string_view name) const {
  if (!weaponMesh) return;
  // The animator is looked up on each call because ChangeArm can replace weaponMesh, which would
  // leave a stored reference pointing at a destroyed model.
  if (auto animator = weaponMesh->GetComponent<engine::Animator>()) animator->SetTrigger(name);
}

void WeaponBehavior::OnEnable() {
  poseFrame_ = false;
  // A switch stops the barrel smoke with the weapon object; the next burst may start it again.
  barrelSmokeActive = false;
}

void WeaponBehavior::Start() {
  started_ = true;
  // The first child named "Trail" is kept and hidden; further ones with that name are ignored.
  for (const auto& child : GetComponentsInChildren<engine::Transform>(true)) {
    if (child->gameObject().name != "Trail") continue;
    trail = child;
    trail->gameObject().SetActive(false);
    break;
  }
  // ChangeArm destroys the old model, so it runs ahead of the remaining set-up; a reference taken
  // from that model earlier would be lost. An infected player keeps the model the weapon came
  // with.
  if (!FPSPlayer::Instance || !FPSPlayer::Instance->isInfected) ChangeArm();
  // Two-gun weapons begin with muzzleFlash on the right muzzle, which replaces whatever the
  // template set there.
  if (isDual) {
    muzzleFlash = muzzleFlashR;
    m_FireTrigger = "FireL";
    HideDualMuzzles();
  }
  FindEjectPoints();
  TakeModelPose();
  const auto sources = GetComponents<engine::AudioSource>();
  if (!sources.empty()) {
    firefx = sources[0];
    firefx->clip = fireSnd;
    autoFireAsource1 = sources[0];
  }
  if (sources.size() > 1) otherfx = sources[1];
  if (sources.size() > 2) autoFireAsource2 = sources[2];
  // firefx is not listed because it is the same source as autoFireAsource1, and listing both would
  // register it twice.
  for (const auto& source : {otherfx, autoFireAsource1, autoFireAsource2})
    if (source) QM01::MatchState::Current().AddToAudioList(source);
  SetUpMuzzle();
  // Melee weapons start with a full magazine; the others keep their count within its size, so 40
  // rounds in a 30-round magazine become 30. bulletsPerClip must not be negative, since std::clamp
  // needs an upper bound no lower than its lower one. These writes bypass SetBulletsLeft and leave
  // the HUD as it is.
  if (IsMelee()) {
    m_BulletsLeft = bulletsPerClip;
  } else {
    m_BulletsLeft = std::clamp(m_BulletsLeft, 0, bulletsPerClip);
    // The projectile count is tested before the fire mode, so a semi-automatic weapon with two or
    // more projectiles gets 2.0, not 3.5.
    muzzleFlashReduction = projectileCount >= 2 ? 2.0f : semiAuto ? 3.5f : 6.5f;
  }
  // Must be worked out before bulletMask is replaced at the end of Start: it is the template's
  // mask without the water layer, not the camp's mask.
  liquidMask = bulletMask & ~GameLayers::Mask({GameLayers::Water});
  shootStartTime = -1.0f;
  shotSpreadAmt = shotSpread;
  ammo = std::clamp(ammo, 0, maxAmmo);
  recoveryTimeAmt = PistolSprintAnim ? 0.2f : 0.4f;
  // Remembers the fire mode the weapon started with, so SupplyAmmo can restore it after a change.
  m_SemiAuto = semiAuto;
  bulletMask = MaskForCamp();
}

// For the two fighting camps the mask holds the opposing side and the world, so shots pass through
// the player's own side. Other camps, or no player, use the general mask. Start stores the result,
// so a later change of camp does not alter bulletMask by itself.
int WeaponBehavior::MaskForCamp() const {
  const NpcCamp camp = FPSPlayer::Instance ? FPSPlayer::Instance->Camp : NpcCamp::None;
  if (camp == NpcCamp::Terrorist) return GameLayers::Mask({GameLayers::Police, GameLayers::World});
  if (camp == NpcCamp::Police) return GameLayers::Mask({GameLayers::Terrorist, GameLayers::World});
  return GameLayers::BodiesAndWorldMask;
}

bool WeaponBehavior::ThirdPerson() const {
  return SmoothMouseLook::Instance && SmoothMouseLook::Instance->thirdPerson;
}

bool WeaponBehavior::PlayerAlive() const {
  // With no player the answer is true. Health below 1 counts as dead, so 0.5 points left is not
  // alive.
  return !FPSPlayer::Instance || FPSPlayer::Instance->hitPoints() >= 1.0f;
}

bool WeaponBehavior::Zoomed() const { return FPSPlayer::Instance && FPSPlayer::Instance->zoomed; }

bool WeaponBehavior::Crouched() const {
  const FPSPlayer* player = FPSPlayer::Instance.get();
  return player && player->FPSWalkerComponent && player->FPSWalkerComponent->crouched();
}

bool WeaponBehavior::WalkerHidesWeapon() const {
  const FPSPlayer* player = FPSPlayer::Instance.get();
  return player && player->FPSWalkerComponent && player->FPSWalkerComponent->hideWeapon;
}

bool WeaponBehavior::RackSwitching() const {
  const FPSPlayer* player = FPSPlayer::Instance.get();
  const PlayerWeapons* rack = player ? player->PlayerWeaponsComponent.get() : nullptr;
  // The switch counts as running for 0.87 seconds after switchTime even once the rack's flag has
  // dropped: a switch at 10.0 lasts until 10.87. InitializeWeapon depends on this to recognise a
  // draw.
  return rack && (rack->switching || engine::Time::time() < rack->switchTime + 0.87f);
}

// With startTime 10.0 and a ready time of 0.6, the weapon counts as drawn just after 10.6.
bool WeaponBehavior::Drawn() const { return engine::Time::time() > startTime + readyTimeAmt; }

std::string WeaponBehavior::PlayerName() const {
  const FPSPlayer* player = FPSPlayer::Instance.get();
  return player && player->PlayerModel ? player->PlayerModel->CurName() : std::string();
}

engine::Ref<engine::Transform> WeaponBehavior::CameraTransform() const {
  // The main camera is fetched on each call, so a change of camera is followed. Callers must
  // handle the empty result when there is none.
  if (auto camera = engine::Camera::main())
    return engine::Ref<engine::Transform>(camera->transform());
  return {};
}

engine::Ref<engine::Transform> WeaponBehavior::CurrentMuzzle() const {
  if (!isDual) return muzzleFlash;
  // On two guns the distance counts from the gun that fired, not the one up next.
  return muzzleFlash == muzzleFlashL ? muzzleFlashR : muzzleFlashL;
}

void WeaponBehavior::BodyTrigger(std::string_view name) const {
  const FPSPlayer* player = FPSPlayer::Instance.get();
  if (!player) return;
  const engine::Ref<PlayerCharacter> body =
      player->gameObject().GetComponentInChildren<PlayerCharacter>();
  if (!body) return;
  // A trigger sent before the animator is initialized is dropped, not kept for later.
  if (auto animator = body->anim(); animator && animator->isInitialized())
    animator->SetTrigger(name);
}

void WeaponBehavior::CameraTrigger(std::string_view name, float speed) const {
  auto camera = CameraTransform();
  if (!camera) return;
  if (auto animator = camera->gameObject().GetComponent<engine::Animator>()) {
    // The speed belongs to the whole animator and is not put back afterwards, so it stays until
    // something sets it again.
    animator->speed = speed;
    animator->SetTrigger(name);
  }
}

// Only the renderers are disabled; the muzzle objects stay active and their transforms can still
// serve as positions.
void WeaponBehavior::HideDualMuzzles() {
  for (const auto& muzzle : {muzzleFlashL, muzzleFlashR})
    if (muzzle)
      if (auto renderer = muzzle->gameObject().GetComponent<engine::Renderer>())
        renderer->SetEnabled(false);
}

// Points found under the main camera replace those from the template; a path that is not found
// leaves the template's point in place. The names must match the camera rig exactly.
void WeaponBehavior::FindEjectPoints() {
  const auto camera = CameraTransform();
  if (!camera) return;
  if (auto point = camera->Find("ShellEjectionPositions/ShellEjectPosRifle"))
    shellEjectPosition = point;
  if (auto point = camera->Find("ShellEjectionPositions/ShellEjectPosRifleZoom"))
    shellEjectPositionZoom = point;
  if (auto light = camera->Find("WeaponLight"))
    spot = light->gameObject().GetComponent<engine::Light>();
}

void WeaponBehavior::PlayOnOtherfx(const std::shared_ptr<engine::AudioClip>& clip) {
  // The sound is skipped, not delayed, when the source is disabled or its object is inactive, as
  // can happen while a weapon is put away.
  if (otherfx && clip && otherfx->enabled() && otherfx->gameObject().activeInHierarchy())
    otherfx->PlayOneShot(clip, 1.0f);
}
