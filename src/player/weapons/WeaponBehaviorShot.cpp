// The shot sequence: spread, rays and blade casts, view kick, and what each hit does.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/GameLayers.h"
#include "hud/GamePanelMediator.h"
#include "match/NpcManager.h"
#include "npc/Npc.h"
#include "player/body/FPSPlayer.h"
#include "player/body/FPSRigidBodyWalker.h"
#include "player/camera/BulletCloseUp.h"
#include "player/camera/CameraControl.h"
#include "player/camera/SmoothMouseLook.h"
#include "player/projectiles/ArrowObject.h"
#include "player/projectiles/ExplosiveObject.h"
#include "player/projectiles/GrenadeObject.h"
#include "player/projectiles/OrbObjectPool.h"
#include "player/projectiles/PlayerBullet.h"
#include "player/projectiles/Shell.h"
#include "player/scenery/AppleFall.h"
#include "player/scenery/BreakableObject.h"
#include "player/scenery/MineExplosion.h"
#include "player/weapons/IKillTarget.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"
#include "player/weapons/WeaponEffects.h"
#include "profile/MatchState.h"
#include "profile/WeaponEnum.h"
#include "profile/WeaponProxy.h"
#include "sdk/MainThreadExecuter.h"

using HxFramework::GameLayers;

using engine::Physics;
using engine::RaycastHit;
using engine::Ref;
using engine::Time;
using engine::Transform;
using engine::Vector3;

namespace {

// Restarts the blade trail and hides it again; hosted by the executer so a weapon switch that
// switches the weapon off cannot cut it short.
engine::Sequence TrailSequence(Ref<Transform> trail, float wait, float show) {
  co_await engine::WaitSeconds(wait);
  // The trail is checked again after each wait, because its object may be destroyed while the
  // sequence sleeps.
  if (!trail) co_return;
  trail->gameObject().SetActive(false);
  trail->gameObject().SetActive(true);
  co_await engine::WaitSeconds(show);
  if (trail) trail->gameObject().SetActive(false);
}

// The mode manager's kill target while a single-player level with one is running.
bool LastKillPending() {
  const ::GameMode mode = QM01::MatchState::Current().CurGameMode();
  if (mode != ::GameMode::PVE && mode != ::GameMode::MountainSnipe) return false;
  // A manager that is not an IKillTarget casts to null and yields false. With 10 kills needed,
  // only a count of exactly 9 answers true.
  const auto* target = dynamic_cast<const IKillTarget*>(NpcManager::Running().get());
  return target && target->NeedKillNum() - target->KillNum() == 1;
}

// Melee casts take 0.3 of this as their sphere radius, so the fallback of 0.5 gives a sphere of
// 0.15.
float CapsuleRadius() {
  const FPSPlayer* player = FPSPlayer::Instance.get();
  if (player && player->FPSWalkerComponent && player->FPSWalkerComponent->capsule)
    return player->FPSWalkerComponent->capsule->radius;
  return 0.5f;
}

float PlayerHeightMod() {
  const FPSPlayer* player = FPSPlayer::Instance.get();
  return player && player->FPSWalkerComponent ? player->FPSWalkerComponent->playerHeightMod : 0.0f;
}

}  // namespace

// Takes 5 points off for each full 10 units of distance: at 37.5 units the division gives 3 steps,
// so 40 damage becomes 25. Below 10 units nothing is lost.
int WeaponBehavior::FallOffDamage(int baseDamage, float distance) {
  const int steps = static_cast<int>(distance) / 10;
  // A long shot must never heal its target.
  return std::max(baseDamage - steps * 5, 0);
}

// Plays one shot from start to end as a sequence. Melee swings first and waits for the blade to
// arrive, while a gun pays its round first; then each projectile draws its own spread and takes
// one route: blade sweep, pooled projectile, rocket, melee cast or bullet ray. Kick and the fire
// animation come once at the end.
engine::Sequence WeaponBehavior::FireOneShot() {
  // The hand and its flash switch together before anything is cast, so rays, rockets and animation
  // of this shot use the same side.
  if (isDual) {
    m_FireTrigger = m_FireTrigger == "FireL" ? "FireR" : "FireL";
    muzzleFlash = muzzleFlash == muzzleFlashL ? muzzleFlashR : muzzleFlashL;
  }
  // HitObject counts flesh effects across all pellets of a shot, so the count must restart here.
  hitCount = 0;
  if (IsMelee()) {
    if (trail)
      if (auto executer = MainThreadExecuter::Instance())
        executer->StartSequence(TrailSequence(trail, TrailWaitTime, TrailShowTime));
    SwingMelee();
    co_await engine::WaitSeconds(ThirdPerson() ? tpMeleeSwingDelay : meleeSwingDelay);
  } else {
    // Paid once per shot, outside the loop, so eight pellets still cost one round.
    ConsumeRound();
  }
  for (int ray = 0; ray < projectileCount; ++ray) {
    direction = SprayDirection();
    if (ThirdPerson()) AimThirdPerson();
    // The sweep replaces the whole loop and ends the sequence, so such a weapon gets no tracer,
    // kick or fire trigger from this method.
    if (KinfeRayPoint) {
      co_await BladeSweep();
      co_return;
    }
    // Index 0 means the weapon has no pooled projectile and goes on to the casts below.
    if (projectilePoolIndex != 0) {
      LaunchProjectile();
      continue;
    }
    if (isRPG)
      LaunchRocket();
    else if (IsMelee())
      co_await MeleeCast();
    else if (ThirdPerson())
      CastThirdPersonRay();
    else
      CastGunRay();
    if (useTracers && !IsMelee()) BulletTracer();
  }
  // The rocket stock drops by one per call, not per projectile, and separately from the magazine
  // count that ConsumeRound changes.
  if (isRPG)
    if (auto* rockets =
            QM01::WeaponProxy::Instance().FindWeaponByWeaponNameEnum(WeaponEnum::RPGbullet))
      rockets->SetObtainCount(rockets->ObtainCount() - 1);
  if (WeaponType != QM01::WeaponType::Knife && useWeaponKick) {
    WeaponKick();
    Trigger(m_FireTrigger);
  }
}

void WeaponBehavior::ConsumeRound() {
  // A weapon that reloads pays from its magazine; one that does not pays straight from the ammo
  // reserve.
  if (doReload)
    SetBulletsLeft(m_BulletsLeft - 1);
  else
    --ammo;
  if (burstState) ++burstShotsFired;
}

void WeaponBehavior::SwingMelee() {
  engine::Log::Info(std::string("swingSide ") + (swingSide ? "True" : "False"));
  const FPSPlayer* player = FPSPlayer::Instance.get();
  const bool canBackstab = player && player->canBackstab;
  // Swings alternate left and right, but a possible backstab forces the right swing. That also
  // clears swingSide, so the next ordinary swing is a left one.
  if (!swingSide && !canBackstab) {
    CameraTrigger("CamMeleeSwingLeft", 1.6f);
    Trigger("MeleeSwingLeft");
    BodyTrigger("SwingLeft");
    swingSide = true;
  } else {
    CameraTrigger("CamMeleeSwingRight", 1.7f);
    Trigger("MeleeSwingRight");
    BodyTrigger("SwingRight");
    swingSide = false;
  }
}

engine::Sequence WeaponBehavior::MeleeCast() {
  // Both cast variants read rangeAmt, so it is set before either runs.
  rangeAmt = range;
  const auto camera = CameraTransform();
  if (!camera) co_return;
  if (ThirdPerson())
    MeleeCastThirdPerson(*camera);
  else
    co_await MeleeCastFirstPerson();
}

// The camera sits behind the player: the reach is counted from the camera, past the zoom.
void WeaponBehavior::MeleeCastThirdPerson(const Transform& camera) {
  const Ref<CameraControl> control = camera.gameObject().GetComponent<CameraControl>();
  const float zoom = control ? control->zoomDistance : 0.0f;
  const Vector3 from = camera.position();
  const Vector3 along = camera.forward();
  // With range 2, zoom 3 and a height modifier of 0.5 the sphere reaches 2 + 3 + 0.5 = 5.5 units.
  // The fallback ray leaves out the height part and stops at 5.
  const float reach = rangeAmt + zoom + 0.5f * rangeAmt * PlayerHeightMod();
  RaycastHit hit;
  // A sphere cast does not report colliders it already overlaps at its start, so a thin ray from
  // the same point gets a second try.
  if (!Physics::SphereCast(from, 0.3f * CapsuleRadius(), along, hit, reach, bulletMask) &&
      !Physics::Raycast(from, along, hit, rangeAmt + zoom, bulletMask))
    return;
  HitObject(hit, along, false);
}

engine::Sequence WeaponBehavior::MeleeCastFirstPerson() {
  co_await engine::WaitSeconds(TrailWaitTime);
  // Fetched after the wait, so the cast follows where the player looks when the blade lands, and a
  // camera lost meanwhile ends the swing.
  const auto camera = CameraTransform();
  if (!camera) co_return;
  const Vector3 from = camera->position();
  const Vector3 along = (weaponLookDirection + direction).normalized();
  RaycastHit hit;
  const float reach = rangeAmt + 0.5f * rangeAmt * PlayerHeightMod();
  // Only the sphere hit picks a sound here. A hit found by the thinner fallback ray still goes to
  // HitObject, without one.
  if (Physics::SphereCast(from, 0.3f * CapsuleRadius(), along, hit, reach, bulletMask)) {
    const bool flesh = hit.collider && GameLayers::IsSideBody(hit.collider->gameObject().layer());
    QM01::MatchState::Current().PlaySound(
        flesh ? "knife_hit" + std::to_string(engine::Random::Range(1, 4)) : "knife_hitwall1", 1.0f);
  } else if (!Physics::Raycast(from, along, hit, rangeAmt, bulletMask)) {
    co_return;
  }
  HitObject(hit, direction, false);
}

engine::Sequence WeaponBehavior::BladeSweep() {
  // Holds who was already hit, so an enemy that stays in the blade's path for many frames is hurt
  // once per sweep. The pointers are compared and never followed.
  std::vector<Npc*> struck;
  const float end = Time::time() + 0.6f;
  while (Time::time() < end) {
    const auto camera = CameraTransform();
    if (camera && KinfeRayPoint) {
      const Vector3 from = camera->position();
      RaycastHit hit;
      // The ray runs from the eye through the moving blade point, so each frame tests a new
      // direction as the animation carries the blade along. Range, not the distance to the blade,
      // limits it, and hits on anything but an Npc are ignored.
      if (Physics::Raycast(from, KinfeRayPoint->position() - from, hit, range, bulletMask) &&
          hit.collider) {
        Ref<Npc> npc = hit.collider->gameObject().GetComponentInParent<Npc>();
        if (npc && std::find(struck.begin(), struck.end(), npc.get()) == struck.end()) {
          struck.push_back(npc.get());
          HitObject(hit, direction, false);
        }
      }
    }
    co_await engine::NextFrame();
  }
}

void WeaponBehavior::CastGunRay() {
  const auto camera = CameraTransform();
  if (!camera) return;
  const auto muzzle = CurrentMuzzle();
  const Vector3 from = muzzle ? muzzle->position() : origin;
  RaycastHit hit;
  // The ray starts at the camera so the hit matches the view, while the visible bullet leaves the
  // muzzle. With a camera, direction already contains the forward axis, so adding forward again
  // halves the spread: 0.1 sideways over 1 becomes 0.1 over 2.
  if (!Physics::Raycast(camera->position(), camera->forward() + direction, hit, range,
                        bulletMask)) {
    PlayerBullet::CreateBullet(from, camera->position() + weaponLookDirection + direction * 100.0f);
    return;
  }
  ResolveWithWater(hit, weaponLookDirection + direction);
  PlayerBullet::CreateBullet(from, hit.point);
}

Vector3 WeaponBehavior::ThirdPersonAimOrigin() const {
  const FPSPlayer* player = FPSPlayer::Instance.get();
  if (!player) return origin;
  return player->transform().position() + player->transform().up() * 0.8f;
}

void WeaponBehavior::AimThirdPerson() {
  const auto camera = CameraTransform();
  if (!camera) return;
  // Finds what the camera points at, then stores in lookDirection the line from the player's body
  // to it. CastThirdPersonRay depends on that value, so this has to run first for each projectile.
  const Vector3 aimOrigin = ThirdPersonAimOrigin();
  const Vector3 along = camera->forward() + direction;
  // Start the camera's ray level with the player so nothing between them is aimed at.
  const Vector3 from =
      camera->position() + camera->forward() * Vector3::Distance(camera->position(), aimOrigin);
  RaycastHit hit;
  const Vector3 aimPoint = Physics::Raycast(from, along, hit, range, bulletMask)
                               ? hit.point
                               : camera->position() + along * 20.0f;
  lookDirection = (aimPoint - aimOrigin).normalized();
}

void WeaponBehavior::CastThirdPersonRay() {
  const auto camera = CameraTransform();
  if (!camera) return;
  RaycastHit hit;
  // The first ray leaves the player's body and catches cover the camera can see past. If it meets
  // nothing within range, the shot hits nothing.
  if (!Physics::Raycast(ThirdPersonAimOrigin(), lookDirection, hit, range, bulletMask)) return;
  // An obstacle this close to the player takes the shot. Farther away, the camera's own ray
  // decides, so the hit lies where the view points.
  if (hit.distance < 1.5f) {
    ResolveWithWater(hit, lookDirection);
    return;
  }
  const FPSPlayer* player = FPSPlayer::Instance.get();
  const float toPlayer =
      player ? Vector3::Distance(camera->position(), player->transform().position()) : 0.0f;
  const Vector3 along = camera->forward() + direction;
  RaycastHit far;
  // Starting at 0.9 of the distance to the player skips what lies between camera and body: 4 units
  // away, the ray begins 3.6 units ahead.
  if (Physics::Raycast(camera->position() + camera->forward() * (0.9f * toPlayer), along, far,
                       range, bulletMask))
    ResolveWithWater(far, along);
}

void WeaponBehavior::LaunchRocket() {
  const auto camera = CameraTransform();
  if (!camera) return;
  const Vector3 from = muzzleFlash ? muzzleFlash->position() : origin;
  const NpcCamp camp = FPSPlayer::Instance ? FPSPlayer::Instance->Camp : NpcCamp::None;
  // The rocket flies toward a point 100 units along the view, without spread, and takes the damage
  // with it instead of being resolved by a ray here.
  Shell::CreateShell(from, camera->position() + camera->forward() * 100.0f, camp, PlayerName(),
                     WeaponName, damage);
}

void WeaponBehavior::LaunchProjectile() {
  const auto camera = CameraTransform();
  OrbObjectPool* pool = OrbObjectPool::instance.get();
  if (!camera || !pool) return;
  const Vector3 at = camera->position() + camera->right() * 0.01f + camera->forward() * 0.5f;
  projectile = pool->SpawnPooledObj(projectilePoolIndex, at, camera->rotation());
  if (!projectile) return;
  SetBulletsLeft(m_BulletsLeft);
  const FPSPlayer* player = FPSPlayer::Instance.get();
  // The projectile appears half a unit in front of the view, so without this it could collide with
  // the player who launches it.
  if (player && player->FPSWalkerComponent && player->FPSWalkerComponent->capsule)
    if (Ref<engine::Collider> own = projectile->GetComponent<engine::Collider>())
      engine::Physics::IgnoreCollision(*own, *player->FPSWalkerComponent->capsule);
  // Has to come before the impulse, because ArmArrow raises a low fireHoldMult to 0.5. With force
  // 40, minimum 5 and a hold of 0.2, an arrow gets 25 where another projectile gets 13.
  if (Ref<ArrowObject> arrow = projectile->GetComponent<ArrowObject>()) ArmArrow(*arrow, *camera);
  projBody = projectile->GetComponent<engine::Rigidbody>();
  if (projBody) {
    // A pooled object can still carry the motion of its last flight, which would add to the new
    // impulse.
    projBody->SetVelocity(Vector3::zero());
    projBody->SetAngularVelocity(Vector3::zero());
    const float impulse =
        pullProjectileForce ? projectileForce * fireHoldMult + minimumProjForce : projectileForce;
    const auto launch = ThirdPerson() ? camera->forward() : direction.normalized();
    projBody->AddForce(launch * impulse, engine::ForceMode::Impulse);
    if (projRotUp > 0.0f || projRotSide > 0.0f) {
      projBody->maxAngularVelocity = 10.0f;
      // Spin varies per launch between the set value and half as much again: a projRotSide of 4
      // gives 4 to 6. The torque is relative to the projectile's own axes.
      projBody->AddRelativeTorque(Vector3::up() *
                                  engine::Random::Range(projRotSide, 1.5f * projRotSide));
      projBody->AddRelativeTorque(Vector3::right() *
                                  engine::Random::Range(projRotUp, 1.5f * projRotUp));
    }
  }
  if (Ref<GrenadeObject> grenade = projectile->GetComponent<GrenadeObject>()) {
    // Holding longer shortens the fuse: a fuseTime of 4 gives 1.2 s at a hold of 0.75, and a full
    // hold leaves 0.2 s.
    grenade->fuseTimeAmt = fuseTime * (1.0f - fireHoldMult) + 0.2f;
    grenade->SetNpcInformation(player ? player->Camp : NpcCamp::None, PlayerName());
  }
  // The charge is cleared last, because the arrow, the impulse and the fuse all read it.
  fireHoldTimer = 0.0f;
  fireHoldMult = 0.0f;
}

void WeaponBehavior::ArmArrow(ArrowObject& arrow, const Transform& camera) {
  arrow.InitializeProjectile();
  // Uses the true hold before the floor below is applied, so a release at 0.2 adds only a fifth of
  // damageAdd although the arrow flies at half strength.
  arrow.damageAddAmt = arrow.damageAdd * fireHoldMult;
  // Even a quick release flies at half strength.
  fireHoldMult = std::max(fireHoldMult, 0.5f);
  // The force cancels out of the speed share, and a weapon without one must not divide by it.
  arrow.velFactor = fireHoldMult;
  arrow.objectPoolIndex = projectilePoolIndex;
  const Ref<engine::Camera> lens = camera.gameObject().GetComponent<engine::Camera>();
  const bool closeLens = lens && lens->nearClipPlane < 0.1f;
  const bool deadZone = FPSPlayer::Instance && FPSPlayer::Instance->dzAiming;
  // Hidden at first where the arrow would flash up in front of the lens.
  arrow.visibleDelay = (closeLens || ThirdPerson()) && !deadZone ? 0.2f : 0.0f;
}

// Breakable and explosive scenery takes the hit's damage.
void WeaponBehavior::DamageScenery(const RaycastHit& hit, int layer) {
  engine::SceneObject& obj = hit.collider->gameObject();
  const bool scenery = layer == GameLayers::Default;
  bool damaged = false;
  // A falling prop on the scenery layer falls besides whatever else the object is.
  if (ISceneryTarget* apple = scenery ? ISceneryTarget::FirstOf<AppleFall>(obj) : nullptr) {
    apple->ApplyDamage(damageAmt);
    damaged = true;
  }
  // Off the scenery layer only breakables take the shot.
  ISceneryTarget* target =
      scenery ? ISceneryTarget::FirstOf<BreakableObject, ExplosiveObject, MineExplosion>(obj)
              : ISceneryTarget::FirstOf<BreakableObject>(obj);
  if (target) {
    target->ApplyDamage(damageAmt);
    damaged = true;
  }
  // Reported once per hit, even when a falling prop and a second target on the same object both
  // took damage.
  if (damaged && FPSPlayer::Instance) FPSPlayer::Instance->UpdateHitTime();
}

void WeaponBehavior::ResolveWithWater(const RaycastHit& hit, Vector3 pushDirection) {
  HitObject(hit, pushDirection, false);
  if (!hit.collider || !hit.collider->gameObject().CompareTag("Water")) return;
  RaycastHit under;
  // A shot into water goes on from the surface along the spread direction. The second hit still
  // does damage, but the true flag stops HitObject before impact effects and marks, since the
  // surface already showed them.
  if (Physics::Raycast(hit.point, direction, under, range, liquidMask))
    HitObject(under, pushDirection, true);
}

Vector3 WeaponBehavior::SprayDirection() {
  SetSpreadPerShot(1.2f);
  const bool semiMode = fireModeSelectable && semiAuto;
  float base = 0.0f;
  // Aiming divides the spread by 3, or by 5 in semi mode: 0.3 becomes 0.1 or 0.06. From the hip
  // semi mode halves it to 0.15, and melee counts as hip even when zoomed.
  if (Zoomed() && !IsMelee())
    base = semiMode ? shotSpread / 5.0f : shotSpread / 3.0f;
  else
    base = semiMode ? shotSpread * 0.5f : shotSpread;
  shotSpreadAmt = base * (Crouched() ? 0.75f : 1.0f);
  float growth = 1.0f;
  // Past the free shots the spread grows by a power. With 4 free shots, 7 fired and
  // aimDirRecoilIncrease at 2, it is 4 to the power 0.6, about 2.3; a larger aimDirRecoilIncrease
  // slows the growth.
  if (useRecoilIncrease)
    growth = bulletsJustFired <= shotsBeforeRecoil
                 ? 1.2f
                 : std::pow(static_cast<float>(bulletsJustFired - shotsBeforeRecoil + 1),
                            1.2f / aimDirRecoilIncrease);
  SetSpreadPerShot(growth);
  if (starExpand < 40.0f) starExpand += 5.0f;
  const float r1 = engine::Random::value();
  const float r2 = engine::Random::value();
  const float reach = m_SpreadPerShot * shotSpreadAmt;
  // Each random value maps from 0..1 to +reach..-reach, so shots fill a square, not a circle. With
  // forward at 1, a reach of 0.05 is up to 5 units off at 100.
  const Vector3 local{reach * (1.0f - 2.0f * r1), reach * (1.0f - 2.0f * r2), 1.0f};
  const auto camera = CameraTransform();
  return camera ? camera->rotation() * local : local;
}

void WeaponBehavior::WeaponKick() {
  if (ThirdPerson()) return;
  if (Zoomed() && !IsMelee()) {
    kickUpAmt = kickUp;
    kickSideAmt = kickSide;
    kickRollAmt = kickRoll;
  } else {
    // Off the sights the roll is halved but the climb and sideways kick are larger, most of all
    // when moving while crouched: a kickUp of 2 becomes 3.5, or 5.5 on the move.
    kickRollAmt = 0.5f * kickRoll;
    const bool crouchMove = Crouched() && (horizontal != 0.0f || vertical != 0.0f);
    const float mult = crouchMove ? 2.75f : 1.75f;
    kickUpAmt = kickUp * mult;
    kickSideAmt = kickSide * mult;
  }
  const float s = engine::Random::Range(-2.0f * kickSideAmt, 2.0f * kickSideAmt);
  const float u = engine::Random::Range(1.5f * kickUpAmt, 2.0f * kickUpAmt);
  SmoothMouseLook* look = SmoothMouseLook::Instance.get();
  const bool deadZone = look && look->dzAiming;
  if (!deadZone) {
    const float v = engine::Random::value();
    // The sign is random but the size stays at half or more of the amount, so the roll is never
    // too small to notice. An amount of 2 ends between 1.5 and 3 either way.
    const float r = v > 0.5f ? engine::Random::Range(0.5f * kickRollAmt, kickRollAmt)
                             : engine::Random::Range(-kickRollAmt, -0.5f * kickRollAmt);
    randZkick = 1.5f * r;
  }
  if (const auto camera = CameraTransform()) {
    const Vector3 e = camera->localEulerAngles();
    kickRotation = engine::Quaternion::Euler(Vector3{e.x - u, e.y - s, e.z});
    // Only a tenth of the way is taken at once, so a 5 degree upward kick moves the view about
    // half a degree.
    camera->SetLocalRotation(
        engine::Quaternion::Slerp(camera->localRotation(), kickRotation, 0.1f));
  }
  if (!useViewClimb || deadZone || !look) return;
  const bool climbsSide = viewClimbSide > 0.0f || viewClimbRight > 0.0f;
  const float up = u * 0.125f * viewClimbUp;
  // The first part swings with the random side kick, while viewClimbRight adds the same drift with
  // every shot.
  const float side = s * 0.25f * viewClimbSide + viewClimbRight;
  if (!useRecoilIncrease) {
    if (viewClimbUp > 0.0f) look->recoilY += up;
    if (climbsSide) look->recoilX += side;
    return;
  }
  // Follows the same rule as the spread growth, with viewKickIncrease as the damping value. At the
  // base of 1.2 the upward climb is scaled by 1.2 / 6 = 0.2.
  const float d = bulletsJustFired > shotsBeforeRecoil
                      ? std::pow(static_cast<float>(bulletsJustFired - shotsBeforeRecoil + 1),
                                 1.2f / viewKickIncrease)
                      : 1.2f;
  if (viewClimbUp > 0.0f) look->recoilY += up * d / 6.0f;
  if (climbsSide) look->recoilX += d * 0.5f * side;
}

void WeaponBehavior::HitObject(const RaycastHit& hit, Vector3 pushDirection, bool isSecondCast) {
  if (!hit.collider) return;
  // The push is divided by the physics step times 100, so a step of 0.02 s halves it: a force of
  // 100 pushes with 50.
  if (hit.rigidbody && hit.rigidbody->useGravity)
    hit.rigidbody->AddForceAtPosition(
        pushDirection * (static_cast<float>(force) / (Time::fixedDeltaTime() * 100.0f)), hit.point);
  // DamageScenery reads damageAmt, so it is set first. HitNpc starts from damage itself and
  // applies the distance loss.
  damageAmt = damage;
  const int layer = hit.collider->gameObject().layer();
  if (layer == 0 || layer == 1) DamageScenery(hit, layer);
  if (GameLayers::IsSideBody(layer)) {
    // Once a close-up has begun, the remaining pellets of a shotgun must not strike an enemy again
    // before the delayed hit is delivered.
    if (over) return;
    HitNpc(hit);
  }
  if (isSecondCast) return;
  const FPSPlayer* player = FPSPlayer::Instance.get();
  const PlayerWeapons* rack = player ? player->PlayerWeaponsComponent.get() : nullptr;
  Ref<WeaponEffects> effects = rack ? rack->GetComponent<WeaponEffects>() : Ref<WeaponEffects>();
  if (!effects) return;
  if (hit.collider->gameObject().CompareTag("Flesh")) {
    // At most three flesh effects per shot, however many pellets land. The effect is drawn 0.2
    // units back toward the viewer so it does not sink into the body.
    if (++hitCount > 3) return;
    const auto camera = CameraTransform();
    const Vector3 toward = camera ? camera->forward() : Vector3::zero();
    effects->ImpactEffects(hit.collider, hit.point - toward * 0.2f, false, IsMelee(), hit.normal);
    return;
  }
  effects->ImpactEffects(hit.collider, hit.point, false, IsMelee(), hit.normal);
  if (!hit.collider->isTrigger) effects->BulletMarks(hit, IsMelee());
}

bool WeaponBehavior::WillKill(Npc& npc, int dealt, bool headShoot) const {
  return npc.CanKill(dealt, headShoot, WeaponName) && !npc.isInvincible;
}

void WeaponBehavior::HitNpc(const RaycastHit& hit) {
  Ref<Npc> npc = hit.collider->gameObject().GetComponentInParent<Npc>();
  if (!npc) return;
  FPSPlayer* player = FPSPlayer::Instance.get();
  // An infected player passes the infection on instead of dealing damage, so no damage number,
  // kill check or close-up follows.
  if (player && player->isInfected) {
    npc->Infected(PlayerName());
    return;
  }
  const auto muzzle = CurrentMuzzle();
  const Vector3 from = muzzle ? muzzle->position() : origin;
  // The loss is measured from the muzzle to the hit, not from the camera, so a third-person
  // camera's distance behind the player does not count.
  const int dealt = FallOffDamage(static_cast<int>(damage), Vector3::Distance(from, hit.point));
  const bool headShoot = hit.transform && hit.transform->gameObject().name == "Bip001 Head";
  if (!QM01::MatchState::Current().IsGameOver())
    if (auto* hud = QM05::GamePanelMediator::GamePanelExpan()) {
      const bool invincible = npc->InvincibleTime() > 0.0f;
      const auto camera = engine::Camera::main();
      const Vector3 screen = camera ? camera->WorldToScreenPoint(hit.point) : hit.point;
      // Doubling is for the shown number only. Hit and CanKill get the single value along with the
      // headShoot flag.
      hud->CreateDamage(invincible ? "Invincible" : std::to_string(headShoot ? dealt * 2 : dealt),
                        screen, !invincible && headShoot);
    }
  const bool kills = WillKill(*npc, dealt, headShoot);
  // The close-up needs more than 2 units of flight, as the squared distance is compared with 4. It
  // takes over the hit, so returning here keeps the enemy from being struck twice.
  if (kills && LastKillPending() && (hit.point - from).sqrMagnitude() > 4.0f) {
    StartCloseUp(*npc, from, hit.point, dealt, headShoot, hit.rigidbody);
    return;
  }
  const Vector3 strike = muzzle ? muzzle->forward() : Vector3::forward();
  npc->Hit(PlayerName(), WeaponName, dealt, headShoot, strike, hit.rigidbody);
  if (player && QM01::MatchState::Current().CurGameMode() == ::GameMode::PVE)
    player->ShowPahtTime = -8.0f;
}

void WeaponBehavior::StartCloseUp(Npc& npc, Vector3 muzzlePos, Vector3 hitPoint, int dealt,
                                  bool headShoot, Ref<engine::Rigidbody> body) {
  const auto bullet = engine::ResourceFolder::Load<engine::ObjectTemplate>(
      isShotGun ? "Props3D/Shotgun_bullet" : "Props3D/Bullet");
  const auto muzzle = CurrentMuzzle();
  const Vector3 strike = muzzle ? muzzle->forward() : Vector3::forward();
  Ref<Npc> target(npc);
  const std::string killer = PlayerName();
  const std::string weapon = WeaponName;
  // Everything is captured by value because the callback may run after this method has returned.
  // The target is checked again at that point, in case it has been removed meanwhile.
  auto deliver = [target, killer, weapon, dealt, headShoot, strike, body] {
    if (target) target->Hit(killer, weapon, dealt, headShoot, strike, body);
    if (FPSPlayer::Instance && QM01::MatchState::Current().CurGameMode() == ::GameMode::PVE)
      FPSPlayer::Instance->ShowPahtTime = -8.0f;
    Time::SetTimeScale(1.0f);
  };
  // Without a bullet model there is nothing to show, so the hit lands at once and the last kill
  // still counts.
  if (!bullet) {
    deliver();
    return;
  }
  // Set before the close-up is created, since further pellets of the same shot reach HitObject
  // right after this returns.
  over = true;
  if (FPSPlayer* player = FPSPlayer::Instance.get()) {
    player->zoomed = false;
    player->ShowSight(false);
  }
  BulletCloseUp::CreateBulletCloseUp(*bullet, muzzlePos, hitPoint, engine::Camera::main(), deliver);
  if (muzzleFlash) muzzleFlash->SetLocalScale(Vector3{3.0f, 3.0f, 3.0f});
}
