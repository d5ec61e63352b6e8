/*
 * Runs the spawned player's camera through first person, third person, scoped aim, stances,
 * landings and strafing, and compares where the view ends up. Each test calls Spawn first, because
 * it sets the game mode and fills the shared camera reference. After that a test changes the state
 * of the player, walker, weapon or input, steps the game and reads the camera or the sights. Many
 * values are eased, so the checks often come in pairs: one soon after the change, to see that it
 * is gradual, and one after enough steps for it to settle.
 */
#include "player/camera/CameraControl.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>
#include "player/PlayerFixture.h"

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "player/body/FPSPlayer.h"
#include "player/body/FPSRigidBodyWalker.h"
#include "player/body/PlayerCharacter.h"
#include "player/camera/Ironsights.h"
#include "player/cmd/InputControl.h"
#include "player/weapons/GunSway.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"
#include "profile/GameInfoProxy.h"

using engine::Ref;
using engine::Vector3;

namespace {

class CameraControlTest : public PlayerFixture {
 protected:
  // The mode goes into the shared game info before the player is created, so the camera already
  // starts under it. The assert ends only this helper, not the calling test.
  void Spawn(GameMode mode) {
    QM01::GameInfoProxy::Instance().GameMode = mode;
    SpawnPlayer();
    camera = engine::Camera::main()->GetComponent<CameraControl>();
    ASSERT_TRUE(camera);
    Step(2);
  }

  // The view's own roll, signed.
  float Roll() { return engine::Mathf::DeltaAngle(0.0f, camera->transform().localEulerAngles().z); }

  // Seconds since touchdown and the sights' vertical offset at that moment; the offset is negative
  // while the weapon is down.
  struct DipFrame {
    float sinceLanding, gunDown;
  };

  // Jumps (aimed or not) and records the landing offset the sights get, from the landing on.
  std::vector<DipFrame> DipAfterAJump(bool aimed) {
    player().zoomed = aimed;
    Press(QM05::CmdEnum::Jump);
    // The jump needs these steps to take effect; until then the walker may not report jumping and
    // the loop below would end at once.
    Step(2);
    EXPECT_TRUE(walker().jumping);
    // The limit of 180 steps, three seconds, keeps a player who never lands from hanging the test.
    for (int i = 0; i < 180 && walker().jumping; ++i) {
      EXPECT_FLOAT_EQ(sights().gunDown, 0.0f) << "no dip in the air";
      Step();
    }
    const float landed = engine::Time::time();
    std::vector<DipFrame> dip;
    // The first sample is taken before a step, at time 0. Thirty samples cover about half a
    // second, more than the 0.35 s of the dip.
    for (int i = 0; i < 30; ++i) {
      dip.push_back({engine::Time::time() - landed, sights().gunDown});
      Step();
    }
    return dip;
  }

  Ironsights& sights() { return *player().GetComponent<Ironsights>(); }

  Vector3 CameraPos() { return camera->transform().position(); }
  Vector3 PlayerPos() { return player().transform().position(); }

  Ref<CameraControl> camera;
};

TEST_F(CameraControlTest, OutsideTheBattleRoyaleTheViewStaysAtTheEyes) {
  Spawn(GameMode::Team);
  Step(120);
  EXPECT_FALSE(camera->thirdPersonActive);
  EXPECT_EQ(camera->playerObj, Ref<engine::SceneObject>(player().gameObject()));
  // The eyes are the walker's midPos above the player's origin, so the expected point follows the
  // body's current height.
  const Vector3 eyes = PlayerPos() + Vector3::up() * walker().midPos;
  EXPECT_LT(Vector3::Distance(CameraPos(), eyes), 0.05f);
}

TEST_F(CameraControlTest, TheBattleRoyaleStartsBehindThePlayerAndLandsInFirstPerson) {
  Spawn(GameMode::BattleGrounds);
  Step(120);
  ASSERT_TRUE(camera->thirdPersonActive);
  EXPECT_NEAR(camera->smoothedDistance, 0.65f * camera->maxZoom, 0.01f);
  ASSERT_TRUE(camera->GunSwayComponent);
  EXPECT_FALSE(camera->GunSwayComponent->enabled()) << "no weapon lag seen from behind";
  // Leaves a sway offset behind while the component is off. The zeros expected after the return to
  // first person then prove a reset, not just values that were never touched.
  camera->GunSwayComponent->localSide = camera->GunSwayComponent->localRaise = 0.02f;
  const Vector3 behind = CameraPos() - PlayerPos();
  // The offset from player to camera, projected on the player's forward direction: below -5 means
  // more than five units behind.
  EXPECT_LT(Vector3::Dot(behind, player().transform().forward()), -5.0f);

  ASSERT_TRUE(camera->PlayerCharacterComponent);
  EXPECT_FLOAT_EQ(camera->PlayerCharacterComponent->tpswitchTime, 0.0f);
  camera->SwitchTps();
  Step();
  EXPECT_TRUE(camera->thirdPersonActive) << "the way back takes its time";
  // The switch is only requested by SwitchTps and finishes some steps later; four seconds is the
  // most it may take.
  for (int i = 0; i < 240 && camera->thirdPersonActive; ++i) Step();
  EXPECT_FALSE(camera->thirdPersonActive);
  EXPECT_FALSE(camera->tpSwitching);
  EXPECT_NEAR(camera->PlayerCharacterComponent->tpswitchTime, engine::Time::time(), 0.02f)
      << "the body learns when the view came back";
  Step();
  EXPECT_TRUE(camera->GunSwayComponent->enabled());
  EXPECT_FLOAT_EQ(camera->GunSwayComponent->localSide, 0.0f);
  EXPECT_FLOAT_EQ(camera->GunSwayComponent->localRaise, 0.0f);
  Step(60);
  const Vector3 eyes = PlayerPos() + Vector3::up() * walker().midPos;
  EXPECT_LT(Vector3::Distance(CameraPos(), eyes), 0.05f);
}

TEST_F(CameraControlTest, TheEyeHeightFollowsAtTheWalkersDampingSpeed) {
  Spawn(GameMode::Team);
  Step(60);
  struct Case {
    float camDampSpeed, least, most;
  };
  // A tenth of a second after the eyes jump, a quick damping has nearly caught up, a slow one
  // has barely started.
  for (const Case c : {Case{0.05f, 0.85f, 1.0f}, Case{0.5f, 0.0f, 0.15f}}) {
    walker().camDampSpeed = c.camDampSpeed;
    // Height and velocity both start from zero, so each case damps from rest toward midPos and the
    // share reached depends on camDampSpeed alone.
    camera->dampOrg = 0.0f;
    camera->dampVelocity = 0.0f;
    Step(6);
    const float share = camera->dampOrg / walker().midPos;
    EXPECT_GE(share, c.least) << c.camDampSpeed;
    EXPECT_LE(share, c.most) << c.camDampSpeed;
    Step(120);
  }
}

TEST_F(CameraControlTest, TheStanceShiftsTheOrbitPivotGradually) {
  Spawn(GameMode::Team);
  Step(60);
  // Expected shifts are fractions of the orbit's own height: for a height of 2, prone gives -1.4
  // and crouched walking gives 1.
  const float height = camera->offset.y;
  struct Case {
    const char* name;
    std::function<void(CameraControlTest&)> arrange;
    float share;
  };
  const std::vector<Case> cases = {
      {"crouched and moving",
       [](CameraControlTest& t) {
         t.input().crouchHold = true;
         t.Send(QM05::CmdEnum::PlayerMove, Vector3(0, 1, 0));
       },
       0.5f},
      {"crouched at rest", [](CameraControlTest& t) { t.input().crouchHold = true; }, 0.0f},
      {"prone", [](CameraControlTest& t) { t.walker().prone = true; }, -0.7f},
      {"swimming and aimed",
       [](CameraControlTest& t) {
         t.walker().swimming = true;
         t.player().zoomed = true;
       },
       -0.3f},
      {"swimming", [](CameraControlTest& t) { t.walker().swimming = true; }, 0.0f}};
  for (const Case& c : cases) {
    c.arrange(*this);
    Step(30);
    EXPECT_NEAR(camera->stancePos, c.share * height, 1e-4f) << c.name;
    EXPECT_NEAR(camera->stancePosAmt, c.share * height, 1e-4f) << c.name;
    input().crouchHold = walker().crouched();  // a second press stands up
    walker().prone = walker().swimming = player().zoomed = false;
    Send(QM05::CmdEnum::PlayerMove, Vector3(0, 0, 0));
    // One step after the stance ends the target, stancePos, is already 0, while the applied
    // stancePosAmt is still on its way. That gap is what makes the pivot move gradually.
    Step();
    EXPECT_FLOAT_EQ(camera->stancePos, 0.0f) << c.name;
    EXPECT_LE(std::abs(camera->stancePosAmt), std::abs(c.share * height)) << c.name;
    // A case that shifted nothing has nothing to ease back from.
    if (c.share != 0.0f) {
      EXPECT_GT(std::abs(camera->stancePosAmt), 0.0f) << c.name << ": eases back, not at once";
    }
    Step(60);
  }
}

TEST_F(CameraControlTest, AimingInThirdPersonPullsTheOrbitInUntilTheAimEnds) {
  Spawn(GameMode::BattleGrounds);
  Step(120);
  ASSERT_TRUE(camera->thirdPersonActive);
  Ref<WeaponBehavior> weapon = weapons().CurrentWeaponBehaviorComponent;
  ASSERT_TRUE(weapon);
  const float far = camera->zoomDistance;
  for (const bool melee : {false, true}) {
    // A swing delay above zero makes the weapon count as melee here, and aiming with it leaves the
    // orbit distance alone.
    weapon->meleeSwingDelay = melee ? 0.3f : 0.0f;
    player().zoomed = true;
    Step(60);
    const float aimedDistance = melee ? far : camera->minZoom;
    EXPECT_FLOAT_EQ(camera->zoomDistance, aimedDistance) << "melee " << melee;
    EXPECT_NEAR(camera->smoothedDistance, aimedDistance, 0.01f) << "melee " << melee;
    player().zoomed = false;
    Step();
    // The wanted distance returns in one step; the smoothed one needs the following 60 before the
    // next case can start from rest.
    EXPECT_FLOAT_EQ(camera->zoomDistance, far) << "melee " << melee;
    Step(60);
  }
}

TEST_F(CameraControlTest, AScopedAimInThirdPersonLooksFromTheEyesUntilTheAimEnds) {
  Spawn(GameMode::BattleGrounds);
  Step(120);
  ASSERT_TRUE(camera->thirdPersonActive);
  Ref<WeaponBehavior> weapon = weapons().CurrentWeaponBehaviorComponent;
  weapon->fpZoomForTp = true;
  // Pretends the weapon was switched to just now, so the scoped view has to wait for the draw.
  weapons().switchTime = engine::Time::time();
  player().zoomed = true;
  Step();
  EXPECT_TRUE(camera->thirdPersonActive) << "not before the weapon is drawn";
  for (int i = 0; i < 120 && camera->thirdPersonActive; ++i) Step();
  EXPECT_FALSE(camera->thirdPersonActive);
  // tpScopeState marks first person as borrowed for the aim, so that third person can come back
  // when the aim ends.
  EXPECT_TRUE(camera->tpScopeState);
  Step(5);
  const Vector3 eyes = PlayerPos() + Vector3::up() * walker().midPos;
  EXPECT_LT(Vector3::Distance(CameraPos(), eyes), 0.1f);

  player().zoomed = false;
  Step();
  EXPECT_TRUE(camera->thirdPersonActive);
  EXPECT_FALSE(camera->tpScopeState);
  Step(60);
  EXPECT_LT(Vector3::Dot(CameraPos() - PlayerPos(), player().transform().forward()), -1.0f)
      << "behind the player again";

  // The landing's request to leave third person, made while scoped, holds after the aim.
  player().zoomed = true;
  Step(30);
  ASSERT_TRUE(camera->tpScopeState);
  // While scoped the view is already first person, so this request changes nothing visible; it
  // shows only in where the view goes after the aim.
  camera->SwitchTps();
  Step();
  player().zoomed = false;
  Step(30);
  EXPECT_FALSE(camera->thirdPersonActive);
  EXPECT_FALSE(camera->tpScopeState);
}

TEST_F(CameraControlTest, SceneryPullsTheOrbitCameraIn) {
  Spawn(GameMode::Team);
  camera->zoomDistance = 6.5f;
  const Vector3 pivot = PlayerPos() + Vector3::up() * 2.0f;
  struct Case {
    const char* tag;
    float pull;
  };
  // A wall 3 units behind: the sphere of radius 0.3 stops 2.7 along, 0.5 more in front.
  for (const Case& c :
       {Case{"", 2.7f - 6.5f - 0.5f}, Case{"Usable", 0.0f}, Case{"NoHitMark", 0.0f}}) {
    // The box is centred 3.1 behind and 0.2 thick, so its near face lies at 3.0. The untagged wall
    // gives 2.7 - 6.5 - 0.5 = -4.3, while the two tagged ones are ignored and give 0.
    Ref<engine::SceneObject> wall = AddBox(pivot + Vector3{0.0f, 0.0f, -3.1f}, {4, 4, 0.2f}, c.tag);
    EXPECT_NEAR(camera->AdjustLineOfSight(pivot, Vector3::back()), c.pull, 0.05f) << c.tag;
    engine::DestroyImmediate(wall);
    // Brings the physics scene up to date after the removal, before the next line-of-sight query.
    engine::Physics::SyncTransforms();
  }
  EXPECT_FLOAT_EQ(camera->AdjustLineOfSight(pivot, Vector3::back()), 0.0f);
}

TEST_F(CameraControlTest, ALandingDipsTheWeaponForAThirdOfASecondAndAThirdAsDeepAimed) {
  Spawn(GameMode::Team);
  Step(60);
  const std::vector<DipFrame> hip = DipAfterAJump(false);
  Step(30);
  const std::vector<DipFrame> aimed = DipAfterAJump(true);
  // Offsets are negative when down, so the smallest gunDown is the deepest point.
  const auto deeper = [](const DipFrame& a, const DipFrame& b) { return a.gunDown < b.gunDown; };
  for (const auto* dip : {&hip, &aimed}) {
    EXPECT_NEAR(std::min_element(dip->begin(), dip->end(), deeper)->sinceLanding, 0.175f, 0.025f)
        << "down for half the dip, then up";
    for (const DipFrame& frame : *dip) {
      if (frame.sinceLanding >= 0.35f) {
        EXPECT_FLOAT_EQ(frame.gunDown, 0.0f) << frame.sinceLanding;
      }
    }
  }
  const float hipDepth = std::min_element(hip.begin(), hip.end(), deeper)->gunDown;
  // Going down at 0.3 units a second for 0.175 s gives -0.0525 from the hip, and a third of that,
  // -0.0175, when aimed.
  EXPECT_NEAR(hipDepth, -0.3f * 0.175f, 0.01f);
  EXPECT_NEAR(std::min_element(aimed.begin(), aimed.end(), deeper)->gunDown, hipDepth / 3.0f,
              0.002f);
}

TEST_F(CameraControlTest, StrafingAndLeaningRollTheViewWhichReturnsLevel) {
  Spawn(GameMode::Team);
  sights().walkCamAngleBob = Vector3::zero();  // the walking bob's own roll stays out of it
  Step(60);                                    // past the first second, when the roll returns fast
  struct Case {
    const char* what;
    float moveX, lean, roll;
  };
  // Each settles where the return cancels the frame's roll: the strafe roll or 3 x the lean.
  const Ironsights& s = sights();
  // Strafing right rolls negative and left positive by the same amount; a lean of 2 settles at -6.
  for (const Case& c :
       {Case{"strafe right", 1.0f, 0.0f, -s.walkStrafeRoll},
        Case{"strafe left", -1.0f, 0.0f, s.walkStrafeRoll}, Case{"lean", 0.0f, 2.0f, -6.0f}}) {
    Send(QM05::CmdEnum::PlayerMove, Vector3(c.moveX, 0, 0));
    walker().leanAmt = c.lean;
    Step(120);
    EXPECT_NEAR(Roll(), c.roll, 0.1f) << c.what;
    Send(QM05::CmdEnum::PlayerMove, Vector3(0, 0, 0));
    walker().leanAmt = 0.0f;
    // A quarter of a second must undo more than half of the roll, and the 75 steps after it the
    // rest.
    Step(15);
    EXPECT_LT(std::abs(Roll()), std::abs(c.roll) * 0.5f) << c.what << ": on the way back";
    Step(75);
    EXPECT_NEAR(Roll(), 0.0f, 0.05f) << c.what;
  }
}

}  // namespace
