/*
 * Fires real shots and swings at spawned NPCs and props and checks who is hurt, by how much, and
 * what the damage display reports. WeaponHits covers rays, pellets, rockets and third-person aim;
 * WeaponMelee adds delayed swings and blade sweeps, and the fixtures derived from it watch the
 * body's animator. An NPC starts with 150 health, so expected values are 150 less the damage
 * dealt. Loops that reuse the rig remove the old NPC or switch off the old gun before the next
 * case, or it would interfere with that one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "ContentDir.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "player/WeaponRig.h"
#include "player/body/FPSPlayer.h"
#include "player/body/PlayerCharacter.h"
#include "player/camera/CameraControl.h"
#include "player/camera/SmoothMouseLook.h"
#include "player/cmd/InputControl.h"
#include "player/projectiles/Shell.h"
#include "player/scenery/AppleFall.h"
#include "player/scenery/BreakableObject.h"
#include "player/weapons/WeaponBehavior.h"

namespace {

using engine::Vector3;

TEST(WeaponFallOff, LosesFivePerWholeTenUnitsAndNeverHeals) {
  // Each whole ten units takes 5 off: 25 units hold two tens, so 40 drops to 30, and 79.9 holds
  // seven, leaving 5. From 80 on the result stays at 0 instead of going negative, which would heal
  // the target.
  const struct {
    float distance;
    int damage;
  } cases[] = {{0.0f, 40}, {9.9f, 40}, {10.0f, 35}, {25.0f, 30},
               {79.9f, 5}, {80.0f, 0}, {100.0f, 0}, {500.0f, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(WeaponBehavior::FallOffDamage(40, c.distance), c.damage) << c.distance;
}

class WeaponHits : public WeaponRig {
 protected:
  // One complete pull. The second step lets the gun see the released trigger, so a semi-automatic
  // gun takes the next call as a new pull.
  void Shoot() {
    Press(true);
    Step();
    Press(false);
    Step();
  }
  void MakeRifle(float damage = 40.0f) {
    MakeGun([damage](WeaponBehavior& w) {
      w.damage = damage;
      w.semiAuto = true;
      // The camera jolt would walk later shots off the target.
      w.useWeaponKick = false;
    });
  }
};

TEST_F(WeaponHits, DamageFallsOffWithTheMuzzleDistance) {
  // At 15 one whole ten costs 5, at 28 two cost 10. At 95 nine would cost 45, more than the 40
  // there is, so the hit deals nothing yet still shows a "0".
  const struct {
    float z;
    int dealt;
  } cases[] = {{8.0f, 40}, {15.0f, 35}, {28.0f, 30}, {95.0f, 0}};
  MakeRifle();
  for (const auto& c : cases) {
    engine::Ref<Npc> npc = SpawnNpc(NpcCamp::Terrorist, {0.0f, 0.0f, c.z});
    Step();
    Shoot();
    EXPECT_EQ(npc->Hp(), 150 - c.dealt) << c.z;
    ASSERT_FALSE(Damages().empty());
    EXPECT_EQ(Damages().back().text, std::to_string(c.dealt)) << c.z;
    EXPECT_FALSE(Damages().back().headShoot);
    // Removed at once because the next NPC stands farther along the same line and this one would
    // stop the ray.
    engine::DestroyImmediate(engine::Ref<engine::SceneObject>(npc->gameObject()));
    StepSeconds(0.2f);
  }
}

TEST_F(WeaponHits, AHeadShotShowsDoubleAndTheBodyDoublesItOnce) {
  // Lifts the camera so that its level ray meets the head rather than the chest.
  look->transform().SetLocalPosition({0.0f, 2.0f, 0.0f});
  MakeRifle();
  engine::Ref<Npc> npc = SpawnNpc(NpcCamp::Terrorist, {0.0f, 0.0f, 8.0f});
  Step();
  Shoot();
  ASSERT_FALSE(Damages().empty());
  EXPECT_EQ(Damages().back().text, "80");
  EXPECT_TRUE(Damages().back().headShoot);
  // Exactly 80 came off the 150. Doubling in both the gun and the body would take 160 and leave
  // nothing.
  EXPECT_EQ(npc->Hp(), 70);
}

TEST_F(WeaponHits, AnInvincibleNpcShowsInvincibleAndKeepsItsHealth) {
  MakeRifle();
  // The last argument is what makes this NPC invincible; 150 is its health.
  engine::Ref<Npc> npc = SpawnNpc(NpcCamp::Terrorist, {0.0f, 0.0f, 8.0f}, 150, 3.0f);
  Step();
  Shoot();
  ASSERT_FALSE(Damages().empty());
  EXPECT_EQ(Damages().back().text, "Invincible");
  EXPECT_FALSE(Damages().back().headShoot);
  EXPECT_EQ(npc->Hp(), 150);
}

TEST_F(WeaponHits, ShotsPassThroughThePlayersOwnSide) {
  // A player without a camp has no side of their own, so both kinds of NPC can be hit.
  const struct {
    NpcCamp player;
    NpcCamp npc;
    bool hit;
  } cases[] = {
      {NpcCamp::Terrorist, NpcCamp::Terrorist, false}, {NpcCamp::Terrorist, NpcCamp::Police, true},
      {NpcCamp::Police, NpcCamp::Terrorist, true},     {NpcCamp::Police, NpcCamp::Police, false},
      {NpcCamp::None, NpcCamp::Terrorist, true},       {NpcCamp::None, NpcCamp::Police, true}};
  for (const auto& c : cases) {
    player->Camp = c.player;
    // Made after the camp is set, so each case's gun starts out with the side under test.
    MakeRifle();
    engine::Ref<Npc> npc = SpawnNpc(c.npc, {0.0f, 0.0f, 8.0f});
    Step();
    Shoot();
    EXPECT_EQ(npc->Hp() < 150, c.hit)
        << static_cast<int>(c.player) << " on " << static_cast<int>(c.npc);
    engine::DestroyImmediate(engine::Ref<engine::SceneObject>(npc->gameObject()));
    gun->gameObject().SetActive(false);
  }
}

TEST_F(WeaponHits, PelletsOfOneShotEachHit) {
  MakeGun([](WeaponBehavior& w) {
    w.damage = 10.0f;
    w.semiAuto = true;
    w.projectileCount = 6;
    w.isShotGun = true;
    w.useWeaponKick = false;
  });
  engine::Ref<Npc> npc = SpawnNpc(NpcCamp::Terrorist, {0.0f, 0.0f, 5.0f});
  Step();
  Shoot();
  // At 5 units there is no fall-off, so six pellets deal their full 10 each and leave 90. Hits on
  // the same NPC within one shot must add up, unlike the touches of a blade sweep.
  EXPECT_EQ(npc->Hp(), 150 - 6 * 10);
  EXPECT_EQ(gun->bulletsLeft(), 999) << "one round for all pellets";
}

TEST_F(WeaponHits, NothingHappensToNpcsAfterTheCloseUpHasStarted) {
  MakeRifle();
  engine::Ref<Npc> npc = SpawnNpc(NpcCamp::Terrorist, {0.0f, 0.0f, 8.0f});
  Step();
  // Set before the pull, so the whole shot runs with the flag up: no health lost and no damage
  // shown.
  gun->over = true;
  Shoot();
  EXPECT_EQ(npc->Hp(), 150);
  EXPECT_TRUE(Damages().empty());
}

// The side masks leave out layers 0 and 1, so the hit is cast by hand here.
TEST_F(WeaponHits, BreakableSceneryTakesTheHitAndTheHitTimeIsNoted) {
  MakeRifle(30.0f);
  for (int layer : {0, 1}) {
    engine::Ref<engine::SceneObject> crate = engine::SceneObject::Create("Crate");
    crate->SetLayer(layer);
    // At the camera's height and straight ahead; 6 units is under the first fall-off step, so the
    // full 30 comes off 100.
    crate->transform().SetPosition({0.0f, 1.45f, 6.0f});
    crate->AddComponent<engine::BoxCollider>();
    engine::Ref<BreakableObject> breakable = crate->AddComponent<BreakableObject>();
    breakable->hitPoints = 100.0f;
    // The crate was placed without a frame in between, so physics must take over its new position
    // before the ray is cast.
    engine::Physics::SyncTransforms();
    // A value below any real time, so a positive hitTime afterwards proves that HitObject wrote
    // it.
    player->hitTime = -10.0f;
    engine::RaycastHit hit;
    ASSERT_TRUE(
        engine::Physics::Raycast(camera->position(), camera->forward(), hit, 50.0f, 1 << layer));
    gun->HitObject(hit, camera->forward(), false);
    EXPECT_FLOAT_EQ(breakable->hitPoints, 70.0f) << "layer " << layer;
    EXPECT_GT(player->hitTime, 0.0f) << "layer " << layer;
    engine::DestroyImmediate(crate);
  }
}

// A falling prop that is also breakable: on the scenery layer the shot drops it and breaks it,
// elsewhere it only breaks it.
TEST_F(WeaponHits, OnTheSceneryLayerAFallingPropFallsBesidesTakingTheHit) {
  MakeRifle(30.0f);
  for (int layer : {0, 1}) {
    engine::Ref<engine::SceneObject> lamp = engine::SceneObject::Create("Lamp");
    lamp->SetLayer(layer);
    lamp->transform().SetPosition({0.0f, 1.45f, 6.0f});
    lamp->AddComponent<engine::BoxCollider>();
    engine::Ref<engine::Rigidbody> body = lamp->AddComponent<engine::Rigidbody>();
    body->useGravity = false;
    // Kinematic and without gravity, the lamp hangs still until something drops it, so gravity
    // switched on later can be read as the fall.
    body->isKinematic = true;
    lamp->AddComponent<AppleFall>();
    engine::Ref<BreakableObject> breakable = lamp->AddComponent<BreakableObject>();
    breakable->hitPoints = 100.0f;
    engine::Physics::SyncTransforms();
    engine::RaycastHit hit;
    ASSERT_TRUE(
        engine::Physics::Raycast(camera->position(), camera->forward(), hit, 50.0f, 1 << layer));
    gun->HitObject(hit, camera->forward(), false);
    EXPECT_FLOAT_EQ(breakable->hitPoints, 70.0f) << "layer " << layer;
    // Layer 0 is the scenery layer of this pair. On layer 1 the same prop loses its hit points but
    // stays up.
    EXPECT_EQ(body->useGravity, layer == 0) << "layer " << layer;
    engine::DestroyImmediate(lamp);
  }
}

TEST_F(WeaponHits, ARocketLauncherLaunchesARocketInsteadOfARay) {
  MakeGun([](WeaponBehavior& w) {
    w.isRPG = true;
    w.semiAuto = true;
    w.damage = 250.0f;
    w.useWeaponKick = false;
  });
  engine::Ref<Npc> npc = SpawnNpc(NpcCamp::Terrorist, {0.0f, 0.0f, 20.0f});
  Step();
  Shoot();
  engine::Ref<Shell> rocket = engine::FindObjectOfType<Shell>();
  ASSERT_TRUE(rocket);
  // The flight is laid out to about 100 units ahead although the NPC stands at 20; damage is left
  // to the rocket itself, so the shot alone changes no health and shows no number.
  EXPECT_NEAR(rocket->m_EndPos.z, 100.0f, 1.0f);
  EXPECT_EQ(npc->Hp(), 150) << "the rocket has not arrived yet";
  EXPECT_TRUE(Damages().empty());
}

// Third person: the camera floats ahead of the player here, so the aim from above the player's
// root falls short where the camera's own ray would reach.
TEST_F(WeaponHits, InThirdPersonOnlyTheAimFromThePlayerDecides) {
  look->transform().SetLocalPosition({0.0f, 1.45f, 5.0f});
  look->thirdPerson = true;
  // The NPC at 14 is about 9 from the camera but 14 from the player. A range of 12 would reach it
  // from the camera and falls short from the player; 40 reaches it either way.
  const struct {
    float range;
    bool hurt;
  } cases[] = {{12.0f, false}, {40.0f, true}};
  for (const auto& c : cases) {
    MakeRifle();
    gun->range = c.range;
    engine::Ref<Npc> npc = SpawnNpc(NpcCamp::Terrorist, {0.0f, 0.0f, 14.0f});
    Step();
    Shoot();
    EXPECT_EQ(npc->Hp() < 150, c.hurt) << "range " << c.range;
    engine::DestroyImmediate(engine::Ref<engine::SceneObject>(npc->gameObject()));
    gun->gameObject().SetActive(false);
  }
}

TEST_F(WeaponHits, ThirdPersonShrinksTheFirstPersonModelAndShortensTheDraw) {
  MakeRifle();
  engine::Ref<engine::SceneObject> mesh = engine::SceneObject::Create("Mesh");
  mesh->transform().SetParent(engine::Ref<engine::Transform>(gun->transform()), false);
  gun->weaponMesh = mesh;
  look->thirdPerson = true;
  Step();
  // The model is scaled down to almost nothing rather than switched off, and leaving third person
  // must restore the scale of 1.
  EXPECT_NEAR(mesh->transform().localScale().x, 0.001f, 1e-6f);
  EXPECT_FLOAT_EQ(gun->readyTimeAmt, 0.2f * gun->readyTime);
  look->thirdPerson = false;
  Step();
  EXPECT_FLOAT_EQ(mesh->transform().localScale().x, 1.0f);
}

class WeaponMelee : public WeaponHits {
 protected:
  // Builds a blade with a reach of 2. With sweep set it gets a point on the blade to cast from and
  // touches targets over many frames; without it, the swing makes one cast after its delay.
  void MakeKnife(bool sweep) {
    MakeGun([this, sweep](WeaponBehavior& w) {
      w.WeaponName = sweep ? "Katana" : "Knife";
      w.WeaponType = QM01::WeaponType::Knife;
      w.damage = 30.0f;
      w.range = 2.0f;
      // A delay above zero is what makes the gun code treat the weapon as melee.
      w.meleeSwingDelay = 0.1f;
      w.TrailWaitTime = 0.05f;
      w.fireRate = 0.5f;
      // Leaves KinfeRayPoint unset, which keeps the plain knife on the single cast.
      if (!sweep) return;
      engine::Ref<engine::SceneObject> tip = engine::SceneObject::Create("BladeTip");
      tip->transform().SetParent(camera, false);
      tip->transform().SetLocalPosition({0.0f, 0.0f, 1.0f});
      w.KinfeRayPoint = engine::Ref<engine::Transform>(tip->transform());
    });
  }
};

TEST_F(WeaponMelee, ASwingCastsAfterItsDelayAndHitsWithinReach) {
  MakeKnife(false);
  engine::Ref<Npc> close = SpawnNpc(NpcCamp::Terrorist, {0.0f, 0.0f, 1.7f});
  Step();
  Press(true);
  Step();
  Press(false);
  // Only one frame has passed, well short of the 0.1 s delay, so the press itself must not hurt
  // anyone.
  EXPECT_EQ(close->Hp(), 150) << "the blade lands after the swing delay";
  StepSeconds(0.3f);
  EXPECT_EQ(close->Hp(), 120);
  EXPECT_EQ(gun->bulletsLeft(), 1000) << "a blade uses no rounds";
  engine::DestroyImmediate(engine::Ref<engine::SceneObject>(close->gameObject()));
  engine::Ref<Npc> away = SpawnNpc(NpcCamp::Terrorist, {0.0f, 0.0f, 4.0f});
  // Waits out the fireRate of 0.5 s, so the miss that follows comes from the distance of 4 against
  // a reach of 2 and not from a swing that never began.
  StepSeconds(0.5f);
  Shoot();
  StepSeconds(0.3f);
  EXPECT_EQ(away->Hp(), 150) << "out of reach";
}

TEST_F(WeaponMelee, ABladeSweepHitsEachNpcOnce) {
  MakeKnife(true);
  engine::Ref<Npc> npc = SpawnNpc(NpcCamp::Terrorist, {0.0f, 0.0f, 1.7f});
  Step();
  Shoot();
  // Long enough for the whole sweep. At 30 per touch, a second counted touch would already leave
  // 90.
  StepSeconds(0.8f);
  EXPECT_EQ(npc->Hp(), 120) << "touched every frame of the sweep, hurt once";
}

// Third person: the camera hangs back by its zoom, so the blade's reach is counted past it and
// along the camera's own view.
TEST_F(WeaponMelee, InThirdPersonTheSwingReachesPastTheCameraZoom) {
  MakeKnife(false);
  look->transform().SetLocalPosition({0.0f, 1.45f, -3.0f});
  look->thirdPerson = true;
  engine::Ref<CameraControl> control = camera->gameObject().AddComponent<CameraControl>();
  // Disabled so that it does not move the camera the test has placed; its zoomDistance can still
  // be read by the gun.
  control->SetEnabled(false);
  control->zoomDistance = 3.0f;
  // Third person has a swing delay of its own, so setting meleeSwingDelay in MakeKnife is not
  // enough here.
  gun->tpMeleeSwingDelay = 0.1f;
  engine::Ref<Npc> npc = SpawnNpc(NpcCamp::Terrorist, {0.0f, 0.0f, 1.7f});
  Step();
  Shoot();
  StepSeconds(0.3f);
  // Reach is 2 plus the zoom of 3, so 5 from the camera: the NPC at 1.7 is 4.7 away and is hit,
  // the later one at 3 is 6 away and is not.
  EXPECT_EQ(npc->Hp(), 120) << "4.7 from the camera, within the reach of 2 past a zoom of 3";
  engine::DestroyImmediate(engine::Ref<engine::SceneObject>(npc->gameObject()));
  engine::Ref<Npc> away = SpawnNpc(NpcCamp::Terrorist, {0.0f, 0.0f, 3.0f});
  StepSeconds(0.5f);
  Shoot();
  StepSeconds(0.3f);
  EXPECT_EQ(away->Hp(), 150) << "6 from the camera is out of reach";
}

// Smallest controller that can show the side of a swing. Either trigger is taken from any state,
// and the swing states neither loop nor lead back to Idle, so the body stays in the last swing
// until the next trigger moves it.
constexpr const char* kSwingBody = R"({
  "parameters": [ {"name": "SwingLeft", "type": "Trigger"}, {"name": "SwingRight", "type": "Trigger"} ],
  "layers": [ { "name": "Base Layer", "defaultState": "Idle",
    "states": [ {"name": "Idle", "length": 1, "loop": true},
                {"name": "SwingLeft", "length": 5, "loop": false},
                {"name": "SwingRight", "length": 5, "loop": false} ],
    "transitions": [
      {"from": "*", "to": "SwingLeft", "conditions": [{"parameter": "SwingLeft", "mode": "If"}]},
      {"from": "*", "to": "SwingRight", "conditions": [{"parameter": "SwingRight", "mode": "If"}]} ] } ]
})";

TEST_F(WeaponMelee, SwingsAlternateSidesOnTheBody) {
  const std::filesystem::path file = tempDir() / "SwingBody.controller.json";
  std::ofstream(file) << kSwingBody;
  engine::Ref<engine::SceneObject> bodyObj = engine::SceneObject::Create("Body");
  bodyObj->transform().SetParent(engine::Ref<engine::Transform>(player->transform()), false);
  engine::Ref<engine::Animator> body = bodyObj->AddComponent<engine::Animator>();
  body->controller = engine::AnimatorController::FromFile(file);
  ASSERT_TRUE(body->controller);
  bodyObj->AddComponent<PlayerCharacter>();
  MakeKnife(false);
  const auto state = [&] { return body->GetCurrentAnimatorStateInfo(0); };
  for (const char* side : {"SwingLeft", "SwingRight", "SwingLeft"}) {
    Shoot();
    EXPECT_TRUE(state().IsName(side)) << side;
    // Longer than the knife's 0.5 s between swings, so every Shoot in the loop starts a new one.
    StepSeconds(0.6f);
  }
}

// The game's own third-person body, under the player, on the torso layer.
class WeaponOnShippedBody : public WeaponMelee {
 protected:
  // The controller may be empty if the content file did not load, so callers assert it before
  // using the body.
  engine::Ref<engine::Animator> AttachBody() {
    engine::Ref<engine::SceneObject> bodyObj = engine::SceneObject::Create("Body");
    bodyObj->transform().SetParent(engine::Ref<engine::Transform>(player->transform()), false);
    engine::Ref<engine::Animator> body = bodyObj->AddComponent<engine::Animator>();
    body->controller =
        engine::AnimatorController::FromFile(std::filesystem::path(FPS_CONTENT_DIR) / "Resources" /
                                             "Player3D" / "ThirdPersonBody.controller.json");
    bodyObj->AddComponent<PlayerCharacter>();
    return body;
  }
  // Finds the layer by name, so the check does not depend on the order of layers in the shipped
  // controller.
  static bool InTorso(const engine::Animator& a, const char* state) {
    return a.GetCurrentAnimatorStateInfo(a.GetLayerIndex("Torso")).IsName(state);
  }
};

TEST_F(WeaponOnShippedBody, SwingsAlternateUnlessTheStabFromBehindIsUp) {
  const struct {
    bool canBackstab;
    std::vector<const char*> sides;
  } cases[] = {{false, {"SwingLeft", "SwingRight", "SwingLeft"}},
               {true, {"SwingRight", "SwingRight"}}};
  engine::Ref<engine::Animator> body = AttachBody();
  ASSERT_TRUE(body->controller);
  MakeKnife(false);
  for (const auto& c : cases) {
    player->canBackstab = c.canBackstab;
    // The first case ends after an odd number of swings; without this reset the next case would
    // start from the other side. With false, a plain swing goes left first, while a possible
    // backstab goes right every time.
    gun->swingSide = false;
    for (const char* side : c.sides) {
      Shoot();
      EXPECT_TRUE(InTorso(*body, side)) << side << " backstab " << c.canBackstab;
      StepSeconds(0.6f);
    }
  }
}

// One third-person animation type and which of the two body animations it should start, the draw
// on the pull or the throw on the release.
struct PullCase {
  int animType;
  bool drawsOnPull;
  bool throwsOnRelease;
};

class WeaponPullOnShippedBody : public WeaponOnShippedBody,
                                public ::testing::WithParamInterface<PullCase> {};

TEST_P(WeaponPullOnShippedBody, ABowDrawsAndAThrownWeaponThrows) {
  const PullCase c = GetParam();
  engine::Ref<engine::Animator> body = AttachBody();
  ASSERT_TRUE(body->controller);
  MakeGun([&c](WeaponBehavior& w) {
    w.fireOnRelease = true;
    w.thirdPersonAnimType = c.animType;
  });
  Press(true);
  // Steps until the gun reports its pull animation, with a bound of 120 frames so that a gun that
  // never pulls fails the assertion below instead of hanging.
  for (int i = 0; i < 120 && !gun->pullAnimState; ++i) Step();
  ASSERT_TRUE(gun->pullAnimState);
  // Gives the animator a frame to act on the trigger before its state is read.
  Step();
  EXPECT_EQ(InTorso(*body, "BowPull"), c.drawsOnPull);
  StepSeconds(1.0f);
  Press(false);
  Step(2);
  EXPECT_EQ(InTorso(*body, "Throw"), c.throwsOnRelease);
}

// The last case is neither bow nor thrown weapon and must start neither animation, which shows
// that the two do not simply play for anything fired on release.
INSTANTIATE_TEST_SUITE_P(AnimTypes, WeaponPullOnShippedBody,
                         ::testing::Values(PullCase{WeaponBehavior::kBowAnimType, true, false},
                                           PullCase{WeaponBehavior::kThrowAnimType, false, true},
                                           PullCase{1, false, false}));

}  // namespace
