/*
 * Checks what a shot sets off besides the bullet: muzzle flash, muzzle light, barrel smoke,
 * tracers, shells and pooled arrows. The fixture builds a small rig by hand, and MakeEffectsGun
 * adds the effect parts to the gun before a test adjusts it. Shoot gives one frame of trigger,
 * after which the tests step the clock and read the state of the renderer, light, particle systems
 * or pooled object. Times are measured from the shot, so the checks allow for the length of a
 * frame where an effect can start or end between two frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "match/GameManager.h"
#include "player/WeaponRig.h"
#include "player/body/FPSPlayer.h"
#include "player/camera/SmoothMouseLook.h"
#include "player/projectiles/ArrowObject.h"
#include "player/projectiles/OrbObjectPool.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/ShellEjection.h"
#include "player/weapons/WeaponBehavior.h"
#include "player/weapons/WeaponEffects.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Time;
using engine::Transform;
using engine::Vector3;

// Slots in the pool that SetUp builds. Slot 3 is filled from the shell template, while slot 6
// starts at size 0 and gets its arrow from PooledArrow.
constexpr int kShellPool = 3;
constexpr int kArrowPool = 6;

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Emits only when asked, and keeps every particle for the whole test.
Ref<engine::ParticleSystem> Particles(const std::string& name, float rate = 1.0f) {
  Ref<engine::ParticleSystem> system =
      SceneObject::Create(name)->AddComponent<engine::ParticleSystem>();
  // Stopped so that the system adds no particles of its own; the counts in the tests then come
  // from the weapon code alone.
  system->Stop();
  system->emissionRate = rate;
  // Far longer than a test runs, so particle counts can only grow. SmokeFrames relies on that to
  // recognise a frame that emitted.
  system->startLifetime = 60.0f;
  system->startSpeed = 10.0f;
  return system;
}

// The rig with what the effects need: a rack (left idle) carrying the weapon effects with their
// tracers, the camera's shell eject points and an object pool for shells and arrows.
class WeaponBehaviorEffects : public WeaponRig {
 protected:
  void SetUp() override {
    WeaponRig::SetUp();
    Ref<SceneObject> weapons = SceneObject::Create("Weapons");
    rack = weapons->AddComponent<PlayerWeapons>();
    // Disabled so that the rack does not run its own weapon handling; tests set its fields, such
    // as switching, directly.
    rack->SetEnabled(false);
    effects = weapons->AddComponent<WeaponEffects>();
    effects->playerTracerParticles = Particles("PlayerTracer");
    effects->npcTracerParticles = Particles("NpcTracer");
    player->PlayerWeaponsComponent = rack;

    // These two names form the path ShellEjectionPositions/ShellEjectPosRifle under the camera, by
    // which the gun's eject point is found.
    Ref<SceneObject> points = SceneObject::Create("ShellEjectionPositions");
    points->transform().SetParent(camera, false);
    ejectPoint = SceneObject::Create("ShellEjectPosRifle");
    ejectPoint->transform().SetParent(Ref<Transform>(points->transform()), false);
    ejectPoint->transform().SetLocalPosition({0.15f, -0.1f, 0.4f});

    Ref<SceneObject> poolObj = SceneObject::Create("OrbObjectPool");
    // The pool stays inactive while it is configured, so the templates and sizes are set before it
    // comes to life.
    poolObj->SetActive(false);
    pool = poolObj->AddComponent<OrbObjectPool>();
    pool->poolTemplates = {"", "", "", "Pool/Shell", "", "", ""};
    // The sizes run parallel to the templates: two shells in slot 3. All seven slots must exist,
    // because PooledArrow indexes slot 6.
    pool->poolSizes = {0, 0, 0, 2, 0, 0, 0};
    poolObj->SetActive(true);
    Step();
  }

  // A gun with a flash renderer, a muzzle light and barrel smoke.
  Ref<WeaponBehavior> MakeEffectsGun(const std::function<void(WeaponBehavior&)>& configure = {}) {
    return MakeGun([&](WeaponBehavior& w) {
      flash = w.muzzleFlash->gameObject().AddComponent<engine::MeshRenderer>();
      Ref<SceneObject> light = SceneObject::Create("MuzzleLight");
      light->AddComponent<engine::Light>();
      light->transform().SetParent(w.muzzleFlash, false);
      w.muzzleLightObj = light;
      w.barrelSmokeParticles = Particles("BarrelSmoke");
      // A single shot is enough for smoke by default; the burst test raises this to 3.
      w.barrelSmokeShots = 1;
      w.useMuzzleSmoke = false;
      // Runs last, so a test can override any of the defaults above.
      if (configure) configure(w);
    });
  }

  // One press of the trigger, held for a single frame.
  void Shoot() {
    Press(true);
    Step();
    Press(false);
  }

  // The frames, in seconds after the shot, on which the barrel smoke emitted; `each` runs before
  // every frame with the time since the shot.
  std::vector<float> SmokeFrames(float shot, float until,
                                 const std::function<void(float)>& each = {}) {
    std::vector<float> frames;
    // Starting from the present count leaves out smoke that was emitted before the call.
    int seen = gun->barrelSmokeParticles->particleCount();
    while (Time::time() - shot < until) {
      if (each) each(Time::time() - shot);
      Step();
      const int now = gun->barrelSmokeParticles->particleCount();
      // A rise in the count marks an emitting frame. The time is read after the step, so it is the
      // time of the frame that emitted.
      if (now > seen) frames.push_back(Time::time() - shot);
      seen = now;
    }
    return frames;
  }

  engine::Light& MuzzleLight() { return *gun->muzzleLightObj->GetComponent<engine::Light>(); }

  Ref<PlayerWeapons> rack;
  Ref<WeaponEffects> effects;
  Ref<SceneObject> ejectPoint;
  Ref<OrbObjectPool> pool;
  Ref<engine::MeshRenderer> flash;
};

TEST_F(WeaponBehaviorEffects, StartHidesTheFlashAndPutsOutTheLight) {
  MakeEffectsGun();
  EXPECT_EQ(gun->FPmuzzleRenderer, Ref<engine::Renderer>(flash));
  EXPECT_FALSE(flash->enabled());
  EXPECT_FALSE(MuzzleLight().enabled());
  // Only the renderer is off at the start; the object stays active, because the light is its child
  // and switching the object off belongs to the game over case.
  EXPECT_TRUE(gun->muzzleFlash->gameObject().activeSelf());
}

// Reduction is the alpha the flash loses per second. More than one pellet decides the rate before
// the fire mode does: 8 pellets semi-automatic and 2 pellets automatic both give 2, while single
// shots give 3.5 semi-automatic and 6.5 automatic.
struct FadeCase {
  bool semiAuto;
  int pellets;
  float reduction;
};

class FlashFade : public WeaponBehaviorEffects, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(FlashFade, TheFlashFadesOutAtTheRateOfItsKind) {
  MakeEffectsGun([](WeaponBehavior& w) {
    w.semiAuto = GetParam().semiAuto;
    w.projectileCount = GetParam().pellets;
  });
  EXPECT_FLOAT_EQ(gun->muzzleFlashReduction, GetParam().reduction);
  Shoot();
  // The starting alpha varies between shots within 0.4 and 0.5, so the expected fade time below is
  // worked out from the value read here.
  const float alpha = gun->muzzleFlashColor.a;
  ASSERT_TRUE(flash->enabled());
  EXPECT_GE(alpha, 0.4f);
  EXPECT_LE(alpha, 0.5f);
  // The colour kept on the gun and the tint on the material must agree, both at the shot and once
  // the flash has gone.
  EXPECT_FLOAT_EQ(flash->material().GetColor("_TintColor").a, alpha);
  const float shot = Time::time();
  while (flash->enabled() && Time::time() - shot < 1.0f) Step();
  // Alpha 0.45 lasts 0.13 s at 3.5 per second, 0.07 s at 6.5 and 0.23 s at 2.
  EXPECT_NEAR(Time::time() - shot, alpha / GetParam().reduction, engine::Runtime::frameTime());
  EXPECT_FLOAT_EQ(flash->material().GetColor("_TintColor").a, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FlashFade,
                         ::testing::Values(FadeCase{false, 1, 6.5f}, FadeCase{true, 1, 3.5f},
                                           FadeCase{true, 8, 2.0f}, FadeCase{false, 2, 2.0f}));

TEST_F(WeaponBehaviorEffects, TheLightHoldsATenthOfASecondThenDimsOutIn80Milliseconds) {
  MakeEffectsGun();
  Shoot();
  const float shot = gun->shootStartTime;
  // Stops at 0.09 s, short of the 0.1 s hold, so that a frame landing on the boundary cannot fail
  // the check for full intensity.
  while (Time::time() - shot < 0.09f) {
    ASSERT_TRUE(MuzzleLight().enabled());
    EXPECT_FLOAT_EQ(MuzzleLight().intensity, 8.0f);
    Step();
  }
  while (Time::time() - shot < 0.15f) Step();
  // At 0.15 s the light is about 50 ms into its 80 ms fade, so it must be dimmed but still on. The
  // fade ends at 0.18 s, which the check at 0.2 s leaves clear.
  EXPECT_TRUE(MuzzleLight().enabled());
  EXPECT_GT(MuzzleLight().intensity, 0.0f);
  EXPECT_LT(MuzzleLight().intensity, 8.0f);
  while (Time::time() - shot < 0.2f) Step();
  EXPECT_FALSE(MuzzleLight().enabled());
  EXPECT_FLOAT_EQ(MuzzleLight().intensity, 0.0f);
}

TEST_F(WeaponBehaviorEffects, InThirdPersonTheLightStaysOff) {
  MakeEffectsGun();
  look->thirdPerson = true;
  // Gives the rig a frame to take up the third-person view before the shot.
  Step();
  Shoot();
  EXPECT_FALSE(MuzzleLight().enabled());
  EXPECT_FLOAT_EQ(MuzzleLight().intensity, 0.0f);
}

TEST_F(WeaponBehaviorEffects, GameOverSwitchesTheFlashObjectOff) {
  MakeEffectsGun();
  GameManager::Instance().GameOver(false);
  Step();
  // Here the whole object goes inactive, unlike after an ordinary fade, where just the renderer is
  // disabled.
  EXPECT_FALSE(gun->muzzleFlash->gameObject().activeSelf());
}

TEST_F(WeaponBehaviorEffects, BarrelSmokeRunsFrom045To080SecondsAfterTheShot) {
  MakeEffectsGun([](WeaponBehavior& w) { w.semiAuto = true; });
  Shoot();
  const float shot = gun->shootStartTime;
  EXPECT_TRUE(gun->barrelSmokeActive);
  const auto frames = SmokeFrames(shot, 1.2f);
  ASSERT_FALSE(frames.empty());
  EXPECT_NEAR(frames.front(), 0.45f, 0.02f);
  EXPECT_NEAR(frames.back(), 0.8f, 0.02f);
  // One emission per frame over the 0.35 s between start and end; at 60 frames per second that is
  // 21 frames. The margin of 1.5 covers a frame more or less at either edge.
  EXPECT_NEAR(static_cast<float>(frames.size()), 0.35f / engine::Runtime::frameTime(), 1.5f);
  EXPECT_FALSE(gun->barrelSmokeActive);
}

// The trigger is held past the usual start at 0.45 s, so the smoke has to wait for the release at
// 0.6 s. The end stays near 0.8 s after the first shot, which leaves a shorter run of smoke.
TEST_F(WeaponBehaviorEffects, BarrelSmokeWaitsWhileThePlayerKeepsFiring) {
  MakeEffectsGun([](WeaponBehavior& w) { w.fireRate = 0.05f; });
  Press(true);
  Step();
  const float shot = gun->shootStartTime;
  // The callback runs before each step, so the frame that crosses 0.6 s is followed by one that
  // sees the trigger up.
  const auto frames = SmokeFrames(shot, 1.2f, [this](float t) { Press(t < 0.6f); });
  ASSERT_FALSE(frames.empty());
  EXPECT_GT(frames.front(), 0.6f);
  EXPECT_LT(frames.front(), 0.65f);
  EXPECT_NEAR(frames.back(), 0.8f, 0.02f);
}

TEST_F(WeaponBehaviorEffects, BarrelSmokeNeedsTheBurstToReachItsShots) {
  MakeEffectsGun([](WeaponBehavior& w) {
    w.semiAuto = true;
    w.barrelSmokeShots = 3;
  });
  Shoot();
  // Long enough for the next shot to be allowed, yet short enough for it to count towards the same
  // burst: the counter reads 2 after the second shot.
  StepSeconds(0.12f);
  Shoot();
  EXPECT_EQ(gun->bulletsJustFired, 2);
  EXPECT_FALSE(gun->barrelSmokeActive);
  StepSeconds(0.12f);
  Shoot();
  EXPECT_TRUE(gun->barrelSmokeActive);
}

TEST_F(WeaponBehaviorEffects, AFirstPersonTracerStartsAheadOfTheCameraAlongTheLook) {
  MakeEffectsGun([](WeaponBehavior& w) {
    w.tracerOffset = {0.1f, -0.1f, 0.2f};
    w.tracerDist = 3.0f;
    // Without kick the shot does not turn the view, so the camera axes read afterwards still match
    // those of the shot.
    w.useWeaponKick = false;
  });
  Shoot();
  // Without spread the look and the spray both point straight ahead.
  const Transform& cam = *camera;
  // The offset is applied along the camera's axes, with its y of -0.1 written as minus 0.1 up.
  // Forward adds a fixed 0.15 to the offset's 0.2, and tracerDist then adds 3, so the tracer
  // starts 3.35 ahead of the camera.
  const Vector3 start = cam.position() + cam.right() * 0.1f - cam.up() * 0.1f +
                        cam.forward() * 0.15f + cam.forward() * 0.2f;
  ExpectNear(effects->playerTracerParticles->transform().position(), start + cam.forward() * 3.0f);
  std::vector<engine::Particle> live(1);
  ASSERT_EQ(effects->playerTracerParticles->GetParticles(live), 1);
  // The speed of 10 is the startSpeed given in Particles; the weapon supplies the direction.
  ExpectNear(live[0].velocity, cam.forward() * 10.0f);
  // The view picks the system: first person uses the player's tracers, third person the NPC ones,
  // and the other one must stay empty.
  EXPECT_EQ(effects->npcTracerParticles->particleCount(), 0);
}

TEST_F(WeaponBehaviorEffects, AThirdPersonTracerStartsAtTheBodysSmokePoint) {
  Ref<SceneObject> smokePoint = SceneObject::Create("smoke pos");
  smokePoint->transform().SetPosition({0.3f, 1.2f, 0.5f});
  MakeEffectsGun([&](WeaponBehavior& w) {
    w.thirdPersonSmokePos = Ref<Transform>(smokePoint->transform());
    w.tracerDistTp = 2.0f;
  });
  look->thirdPerson = true;
  Step();
  Shoot();
  // The tracer runs along the normalised sum of look and spray direction, so its start lies
  // exactly tracerDistTp, here 2, from the smoke point.
  const Vector3 along = (gun->lookDirection + gun->direction).normalized();
  ExpectNear(effects->npcTracerParticles->transform().position(),
             Vector3{0.3f, 1.2f, 0.5f} + along * 2.0f);
  EXPECT_EQ(effects->playerTracerParticles->particleCount(), 0);
}

TEST_F(WeaponBehaviorEffects, WithoutTracersNothingIsEmitted) {
  MakeEffectsGun([](WeaponBehavior& w) { w.useTracers = false; });
  Shoot();
  EXPECT_EQ(effects->playerTracerParticles->particleCount(), 0);
}

class ShellSequence : public WeaponBehaviorEffects {
 protected:
  // Fires one shot from a gun that spawns shells. The result is empty when no shell came out, so
  // callers assert on it before use.
  Ref<ShellEjection> EjectOne() {
    MakeEffectsGun([](WeaponBehavior& w) {
      w.semiAuto = true;
      w.spawnShell = true;
      w.shellRBPoolIndex = kShellPool;
      w.shellDuration = 4;
    });
    Shoot();
    if (!gun->shell) return {};
    return gun->shell->GetComponent<ShellEjection>();
  }
};

TEST_F(ShellSequence, TheShellLeavesTheEjectPointRidesHalfASecondAndGoesBackToItsPool) {
  Ref<ShellEjection> shell = EjectOne();
  ASSERT_TRUE(shell);
  EXPECT_EQ(gun->shellEjectPos, Ref<Transform>(ejectPoint->transform()));
  EXPECT_EQ(shell->transform().parent(), ejectPoint->transform().parent());
  EXPECT_EQ(shell->RBPoolIndex, kShellPool);
  EXPECT_EQ(shell->WeaponBehaviorComponent, gun);
  EXPECT_EQ(shell->shellDuration, 4);
  // Any speed will do: the check is that the shell was pushed, not how hard.
  EXPECT_GT(shell->GetComponent<engine::Rigidbody>()->velocity().sqrMagnitude(), 0.0f);
  StepSeconds(0.4f);
  EXPECT_TRUE(shell->parentState);
  // 0.4 s and 0.2 s bring the shell to 0.6 s, past the ride of half a second. It is then free but
  // still active.
  StepSeconds(0.2f);
  EXPECT_FALSE(shell->parentState);
  EXPECT_FALSE(shell->transform().parent());
  EXPECT_TRUE(shell->gameObject().activeSelf());
  // The total is now 4.1 s, just over the shellDuration of 4. Returning to the pool means both
  // going inactive and hanging under the pool object again.
  StepSeconds(3.5f);
  EXPECT_FALSE(shell->gameObject().activeSelf());
  EXPECT_EQ(shell->transform().parent(), Ref<Transform>(pool->transform()));
}

TEST_F(ShellSequence, AWeaponSwitchLetsTheShellGoAtOnce) {
  Ref<ShellEjection> shell = EjectOne();
  ASSERT_TRUE(shell);
  // The flag alone stands for the switch, since the idle rack would not carry one out. One step is
  // enough for the shell to notice it.
  rack->switching = true;
  Step();
  EXPECT_FALSE(shell->parentState);
  EXPECT_FALSE(shell->transform().parent());
}

TEST_F(ShellSequence, NoShellWithoutSpawnShell) {
  MakeEffectsGun([](WeaponBehavior& w) { w.semiAuto = true; });
  Shoot();
  EXPECT_FALSE(gun->shell);
}

// The first four fields set up the shot and the last three are what the arrow must receive. The
// damage bonus is 20 times the pull, so 0.3 gives 6, while the speed factor for that same weak
// pull is raised to 0.5.
struct ArrowCase {
  float pull;
  float nearPlane;
  bool thirdPerson;
  bool deadZone;
  float damageAddAmt;
  float velFactor;
  float visibleDelay;
};

class ArrowLaunch : public WeaponBehaviorEffects, public ::testing::WithParamInterface<ArrowCase> {
 protected:
  // Builds an arrow by hand and registers it in the pool as an idle, inactive object, ready for
  // the gun to take. Being the one object in its slot, it can be compared with the gun's
  // projectile after the shot.
  Ref<ArrowObject> PooledArrow() {
    Ref<SceneObject> obj = SceneObject::Create("Arrow");
    obj->AddComponent<engine::Rigidbody>()->useGravity = false;
    obj->AddComponent<engine::BoxCollider>()->isTrigger = true;
    Ref<ArrowObject> arrow = obj->AddComponent<ArrowObject>();
    obj->SetActive(false);
    pool->objRegistry[kArrowPool].pooledObjs.push_back(obj);
    return arrow;
  }
};

TEST_P(ArrowLaunch, TheArrowTakesThePullOfTheShot) {
  const ArrowCase c = GetParam();
  Ref<ArrowObject> arrow = PooledArrow();
  MakeEffectsGun([](WeaponBehavior& w) {
    w.semiAuto = true;
    w.projectilePoolIndex = kArrowPool;
    w.projectileForce = 30.0f;
    w.pullProjectileForce = true;
  });
  camera->gameObject().GetComponent<engine::Camera>()->nearClipPlane = c.nearPlane;
  look->thirdPerson = c.thirdPerson;
  player->dzAiming = c.deadZone;
  // Lets the new view and aiming state reach the gun before the shot reads them.
  Step();
  // The pull is written directly instead of being built up by holding the trigger, which gives
  // each case an exact value. The semi-automatic gun then fires on the press.
  gun->fireHoldMult = c.pull;
  Shoot();
  ASSERT_EQ(gun->projectile, Ref<SceneObject>(arrow->gameObject()));
  EXPECT_FLOAT_EQ(arrow->damageAddAmt, c.damageAddAmt);
  EXPECT_FLOAT_EQ(arrow->velFactor, c.velFactor);
  EXPECT_EQ(arrow->objectPoolIndex, kArrowPool);
  EXPECT_FLOAT_EQ(arrow->visibleDelay, c.visibleDelay);
  // The launch impulse takes the raised pull: 30 x pull + 1.5 on a body of mass 1.
  EXPECT_NEAR(gun->projBody->velocity().magnitude(), 30.0f * c.velFactor + 1.5f, 1e-3f);
  // The shot uses up the pull, so the next one does not inherit it.
  EXPECT_FLOAT_EQ(gun->fireHoldMult, 0.0f);
}

// The arrow stays hidden for 0.2 s with the near plane at 0.05 or in third person. Dead-zone
// aiming cancels the delay even at 0.05, as the last case shows. With a pull of 0.3 the launch
// speed is 30 x 0.5 + 1.5 = 16.5.
INSTANTIATE_TEST_SUITE_P(Pulls, ArrowLaunch,
                         ::testing::Values(ArrowCase{0.8f, 0.3f, false, false, 16.0f, 0.8f, 0.0f},
                                           ArrowCase{0.3f, 0.3f, false, false, 6.0f, 0.5f, 0.0f},
                                           ArrowCase{1.0f, 0.05f, false, false, 20.0f, 1.0f, 0.2f},
                                           ArrowCase{1.0f, 0.3f, true, false, 20.0f, 1.0f, 0.2f},
                                           ArrowCase{1.0f, 0.05f, false, true, 20.0f, 1.0f, 0.0f}));

}  // namespace
