// The visible side of a shot: muzzle flash, muzzle light, muzzle and barrel smoke, tracers and
// ejected shells.
#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "player/body/FPSPlayer.h"
#include "player/body/FPSRigidBodyWalker.h"
#include "player/camera/SmoothMouseLook.h"
#include "player/projectiles/OrbObjectPool.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/ShellEjection.h"
#include "player/weapons/WeaponBehavior.h"
#include "player/weapons/WeaponEffects.h"
#include "player/weapons/WeaponPivot.h"

using engine::Ref;
using engine::Time;
using engine::Transform;
using engine::Vector3;

namespace {

constexpr const char* kTint = "_TintColor";
constexpr float kMuzzleLightIntensity = 8.0f;
// The clock in BarrelSmoke starts before this wait, so its loop adds the wait to
// barrelSmokeDuration. With a duration of 1.0 the loop runs until 1.45 seconds after the start,
// which leaves about one second of smoke.
constexpr float kBarrelSmokeWait = 0.45f;

// One call is one burst of emissionRate particles, rounded to a whole number. Muzzle smoke asks
// for a burst per shot, barrel smoke for one per frame.
void EmitRate(engine::ParticleSystem& system) {
  system.Emit(static_cast<int>(engine::Mathf::Round(system.emissionRate)));
}

void Hide(const Ref<engine::Renderer>& renderer) {
  if (renderer) renderer->SetEnabled(false);
}

}  // namespace

// Flash and light are left switched off here because MuzzleFlashFade reads an enabled renderer or
// light as a flash still in progress.
void WeaponBehavior::SetUpMuzzle() {
  if (muzzleFlash) {
    FPmuzzleRenderer = muzzleFlash->gameObject().GetComponent<engine::Renderer>();
    if (FPmuzzleRenderer) {
      FPmuzzleRenderer->SetEnabled(false);
      muzzleFlashColor = FPmuzzleRenderer->material().GetColor(kTint);
    }
  }
  Hide(TPmuzzleRenderer);
  if (muzzleLightObj) {
    muzzleLightComponent = muzzleLightObj->GetComponent<engine::Light>();
    if (muzzleLightComponent) muzzleLightComponent->SetEnabled(false);
  }
  if (muzzleSmokeParticles)
    muzzleSmokeComponent = muzzleSmokeParticles->gameObject().GetComponent<engine::Renderer>();
}

// The point is built from the camera, not from the gun model. An offset of (0.2, -0.1, 0.5) moves
// it 0.2 right, 0.1 down, smokeForward along the view and 0.5 along weaponLookDirection. Aiming
// drops the right and up parts, so the point stays on the line of sight. With no camera it falls
// back to origin.
Vector3 WeaponBehavior::SmokePoint(Vector3 offset, bool aimed) const {
  const auto camera = CameraTransform();
  if (!camera) return origin;
  Vector3 point = camera->position();
  if (!aimed) point = point + camera->right() * offset.x + camera->up() * offset.y;
  return point + camera->forward() * smokeForward + weaponLookDirection * offset.z;
}

// No pivot among the parents counts as not zooming. BarrelSmoke and EjectShell use this to treat a
// deadzone zoom like hip fire when they choose a position.
bool WeaponBehavior::DeadzoneZooming() const {
  const Ref<WeaponPivot> pivot = GetComponentInParent<WeaponPivot>();
  return pivot && pivot->deadzoneZooming;
}

// Without muzzleFlash, or with muzzActive off, the light and both kinds of smoke are skipped along
// with the flash.
void WeaponBehavior::MuzzFlash() {
  if (!muzzleFlash || !muzzActive) return;
  const bool third = ThirdPerson();
  if (muzzleLightComponent && !third) {
    muzzleLightComponent->SetEnabled(true);
    muzzleLightComponent->intensity = kMuzzleLightIntensity;
  }
  if (useMuzzleSmoke && muzzleSmokeParticles) {
    if (muzzleSmokeComponent) {
      muzzleSmokeColor.a = muzzleSmokeAlpha;
      muzzleSmokeComponent->material().SetColor(kTint, muzzleSmokeColor);
    }
    const Vector3 at = third && thirdPersonSmokePos ? thirdPersonSmokePos->position()
                                                    : SmokePoint(muzzleSmokeOffset, Zoomed());
    muzzleSmokeParticles->transform().SetPosition(at);
    EmitRate(*muzzleSmokeParticles);
  }
  // ShotLeaves has already counted this shot, so a barrelSmokeShots of 3 starts the smoke on the
  // third one. The flag keeps further shots from starting a second sequence before BarrelSmoke
  // clears it.
  if (barrelSmokeParticles && bulletsJustFired >= barrelSmokeShots && !barrelSmokeActive) {
    barrelSmokeActive = true;
    StartSequence("BarrelSmoke", BarrelSmoke());
  }
  if (isDual && !third) {
    // Two guns take turns, so the flash shows on the gun that fired.
    Ref<engine::Renderer> current = muzzleFlash->gameObject().GetComponent<engine::Renderer>();
    // MuzzleFlashFade works only on the current FPmuzzleRenderer, so the other gun's flash has to
    // go dark before the swap or nothing would fade it.
    if (current != FPmuzzleRenderer) Hide(FPmuzzleRenderer);
    FPmuzzleRenderer = current;
  }
  muzzleRendererComponent = third ? TPmuzzleRenderer : FPmuzzleRenderer;
  // The starting alpha sets how long the flash lasts: 0.45 with a muzzleFlashReduction of 5 is
  // gone after 0.09 seconds.
  muzzleFlashColor = engine::Color(1.0f, 1.0f, 1.0f, engine::Random::Range(0.4f, 0.5f));
  if (muzzleRendererComponent) {
    muzzleRendererComponent->material().SetColor(kTint, muzzleFlashColor);
    muzzleRendererComponent->SetEnabled(true);
  }
  const float roll = engine::Random::Range(0.0f, 360.0f);
  if (third) {
    if (muzzleRendererComponent)
      muzzleRendererComponent->transform().Rotate(Vector3::forward(), roll, engine::Space::Self);
  } else {
    muzzleFlash->SetLocalRotation(engine::Quaternion::AngleAxis(roll, Vector3::forward()));
  }
}

// Update calls this on every frame that is neither paused nor after game over. It fades whatever
// MuzzFlash lit, and stops working once the player is dead.
void WeaponBehavior::MuzzleFlashFade() {
  if (!PlayerAlive()) return;
  const float dt = Time::deltaTime();
  const bool third = ThirdPerson();
  if (third) {
    muzzleRendererComponent = TPmuzzleRenderer;
    // The view may change in the middle of a flash, and the first-person renderer would then no
    // longer be faded.
    Hide(FPmuzzleRenderer);
  } else {
    muzzleRendererComponent = FPmuzzleRenderer;
  }
  if (muzzleRendererComponent && muzzleRendererComponent->enabled()) {
    if (muzzleFlashColor.a > 0.0f) {
      // The clamp at zero lets the check below switch the renderer off in the same frame the fade
      // ends.
      muzzleFlashColor.a = std::max(muzzleFlashColor.a - muzzleFlashReduction * dt, 0.0f);
      muzzleRendererComponent->material().SetColor(kTint, muzzleFlashColor);
    }
    if (muzzleFlashColor.a <= 0.0f) muzzleRendererComponent->SetEnabled(false);
  }
  if (!muzzleLightComponent) return;
  if (third) {
    muzzleLightComponent->intensity = 0.0f;
    muzzleLightComponent->SetEnabled(false);
    return;
  }
  // The light holds full intensity for muzzleLightDelay after the shot and then falls. From 8, a
  // muzzleLightReduction of 100 takes 0.08 seconds.
  if (!muzzleLightComponent->enabled() || Time::time() - shootStartTime < muzzleLightDelay) return;
  muzzleLightComponent->intensity -= muzzleLightReduction * dt;
  if (muzzleLightComponent->intensity > 0.0f) return;
  muzzleLightComponent->intensity = 0.0f;
  muzzleLightComponent->SetEnabled(false);
}

engine::Sequence WeaponBehavior::BarrelSmoke() {
  barrelSmokeTime = Time::time();
  co_await engine::WaitSeconds(kBarrelSmokeWait);
  while (Time::time() - barrelSmokeTime < kBarrelSmokeWait + barrelSmokeDuration) {
    // Smoke pauses while shots are still leaving, but the clock keeps running, so firing on uses
    // up part of the smoke time.
    const bool firing = FireHeld() && !reloading && Time::time() - shootStartTime < 0.1f;
    if (!firing && barrelSmokeParticles) {
      const bool aimed = Zoomed() && !DeadzoneZooming();
      const Vector3 at = ThirdPerson() && thirdPersonSmokePos
                             ? thirdPersonSmokePos->position()
                             : SmokePoint(barrelSmokeOffset, aimed);
      barrelSmokeParticles->transform().SetPosition(at);
      // A time scale of zero emits nothing, so particles don't pile up while the game stands
      // still.
      if (Time::timeScale() > 0.0f) EmitRate(*barrelSmokeParticles);
    }
    co_await engine::NextFrame();
  }
  barrelSmokeActive = false;
}

Ref<WeaponEffects> WeaponBehavior::Effects() const {
  const FPSPlayer* player = FPSPlayer::Instance.get();
  const PlayerWeapons* rack = player ? player->PlayerWeaponsComponent.get() : nullptr;
  return rack ? rack->GetComponent<WeaponEffects>() : Ref<WeaponEffects>();
}

// Adding direction before normalizing turns the tracer away from the look line while keeping its
// length at one. Third person starts at thirdPersonSmokePos and draws nothing without it. First
// person uses the hip offset even when zoomed, and swaps tracerDist for tracerSwimDist under
// water.
void WeaponBehavior::BulletTracer() {
  const Ref<WeaponEffects> effects = Effects();
  const auto camera = CameraTransform();
  if (!effects || !camera) return;
  if (ThirdPerson()) {
    if (!thirdPersonSmokePos) return;
    effects->BulletTracers((lookDirection + direction).normalized(),
                           thirdPersonSmokePos->position(), tracerDistTp, tracerSwimDist, true);
    return;
  }
  const FPSPlayer* player = FPSPlayer::Instance.get();
  const bool swimming =
      player && player->FPSWalkerComponent && player->FPSWalkerComponent->swimming;
  effects->BulletTracers((weaponLookDirection + direction).normalized(),
                         SmokePoint(tracerOffset, false), swimming ? tracerSwimDist : tracerDist,
                         tracerSwimDist, true);
}

// View and zoom are read after the delay, so the shell leaves from the port that fits that moment.
// Nothing suspends after that point, so a later shot's sequence cannot change shell or
// shellEjectPos halfway through.
engine::Sequence WeaponBehavior::EjectShell() {
  if (shellEjectDelay > 0.0f) co_await engine::WaitSeconds(shellEjectDelay);
  const bool third = ThirdPerson();
  if (third)
    shellEjectPos = shellEjectPositionTP;
  else if (shellEjectPositionZoom && Zoomed() && !DeadzoneZooming())
    shellEjectPos = shellEjectPositionZoom;
  else
    shellEjectPos = shellEjectPosition;
  OrbObjectPool* pool = OrbObjectPool::instance.get();
  if (!shellEjectPos || !pool) co_return;
  shell =
      pool->SpawnPooledObj(shellRBPoolIndex, shellEjectPos->position(), shellEjectPos->rotation());
  if (!shell) co_return;
  const Ref<ShellEjection> ejection = shell->GetComponent<ShellEjection>();
  const Ref<engine::Rigidbody> body = shell->GetComponent<engine::Rigidbody>();
  FPSPlayer* player = FPSPlayer::Instance.get();
  // These fields are filled in before InitializeShell runs further down, so keep that order when
  // adding one.
  if (ejection) {
    if (player) {
      ejection->playerObj = Ref<engine::SceneObject>(player->gameObject());
      ejection->PlayerRigidbodyComponent = player->GetComponent<engine::Rigidbody>();
      ejection->FPSPlayerComponent = Ref<FPSPlayer>(*player);
    }
    ejection->dzAiming = SmoothMouseLook::Instance && SmoothMouseLook::Instance->dzAiming;
    ejection->WeaponBehaviorComponent = Ref<WeaponBehavior>(*this);
    ejection->RigidbodyComponent = body;
    ejection->gunObj = Ref<engine::SceneObject>(gameObject());
    ejection->RBPoolIndex = shellRBPoolIndex;
  }
  if (shellEjectPosition) shell->transform().SetParent(shellEjectPosition->parent(), true);
  Vector3 size = shellScale;
  // In third person a shellScale.x of 4 shrinks to 2.6, while 2 grows to 3.
  if (third) size = size * (shellScale.x > 3.0f ? 0.65f : 1.5f);
  // Local scale is relative to the parent, so it is set after SetParent.
  shell->transform().SetLocalScale(size);
  const float r1 = engine::Random::value();
  const float r2 = engine::Random::value();
  const float r3 = engine::Random::value();
  // With rolls from 0 to 1, the side part varies between 0.7 and 1.1 of shellSide, the up part
  // between 0.6 and 1.1 of shellUp, and the forward part between 0.4 and 0.6 of shellForward.
  shellEjectDirection = Vector3{shellSide * (0.7f + 0.4f * r1), shellUp * (0.6f + 0.5f * r2),
                                shellForward * (0.4f + 0.2f * r3)};
  // The direction is local: to the port in third person, to the weapon itself in first person.
  const Transform& frame = third ? *shellEjectPos : transform();
  Vector3 impulse = frame.TransformDirection(shellEjectDirection) * shellForce;
  if (third && shellScale.x < 3.0f) impulse = impulse * 1.5f;
  // Arming zeroes the shell's motion, so the eject impulse comes after it.
  if (ejection) ejection->InitializeShell();
  if (body) body->AddForce(impulse, engine::ForceMode::Impulse);
}
