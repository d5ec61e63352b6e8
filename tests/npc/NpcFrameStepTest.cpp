/*
 * Checks what an NPC does from frame to frame: the blink after spawning, the animator flags and
 * aim after a change of action, the calm after a finished match, and the battle royale drop. Each
 * test spawns a bot through the fixture, forces a state with ExcuteNewState or by setting members,
 * steps frames and then reads the bot's components. Frames come before the checks because
 * blinking, blending and falling are spread over time.
 */
#include <gtest/gtest.h>

#include "NpcFixture.h"
#include "engine/anim/AimIK.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "npc/AIConfig.h"

using engine::Ref;

namespace {

class NpcFrameStep : public NpcFixture {
 protected:
  // Takes the red channel alone as the brightness, which is enough while the blink keeps to greys.
  float Grey(Npc& npc) { return npc.m_Material->material().color().r; }
};

TEST_F(NpcFrameStep, SpawnInvulnerabilityBlinksThenTurnsWhite) {
  Ref<Npc> npc =
      Spawn("Npc/Terrorist/0", {0, 0, 0}, NpcCamp::Terrorist, NpcWeapon::AKMS, false, 2.0f);
  StepSeconds(0.2f);
  EXPECT_LT(Grey(*npc), 0.05f) << "one swing down takes 0.2 s";
  StepSeconds(0.2f);
  EXPECT_GT(Grey(*npc), 0.9f);
  // The steps add up to 0.2 + 0.2 + 1.7 = 2.1 s, just past the 2.0 s given to Spawn. By then the
  // timer must rest at exactly zero and the colour at full white, wherever in a swing the blink
  // ended.
  StepSeconds(1.7f);
  EXPECT_FLOAT_EQ(npc->InvincibleTime(), 0.0f);
  EXPECT_EQ(npc->m_Material->material().color(), engine::Color::white());
}

// up and down name the one flag that must be true in the upper and in the lower body group.
// configuredSpeed tells whether the label takes its speed from AIConfig or moves at 3.5.
struct AniCase {
  ActionEnum label;
  const char* up;
  const char* down;
  bool configuredSpeed;
};

class LabelAnimation : public NpcFrameStep, public ::testing::WithParamInterface<AniCase> {};

TEST_P(LabelAnimation, ASwitchSetsTheBodysBooleansOnce) {
  const AniCase& c = GetParam();
  Ref<Npc> npc = Spawn("Npc/Police/0", {0, 0, 0}, NpcCamp::Police);
  // Differs from the 3.5 of the other rows, so the final check can tell the two sources of speed
  // apart. It has to be set before the switch that reads it.
  AIConfig::SetMoveSpeed(5.0f);
  npc->IsShootTarget = false;
  npc->GetActionManager().ExcuteNewState(c.label);
  Step(1);
  // One frame must use up the pending switch; a flag left standing would apply the same booleans
  // again on the next frame.
  EXPECT_FALSE(npc->GetActionManager().SwitchAni);
  for (const char* name : {"Shoot", "Idle", "Reload", "ThrowGrenades", "HoldGrenades"}) {
    // Comparing each flag with the expected name also proves that the others are off. For
    // MoveReload, Reload must be true while Shoot, Idle and both grenade flags are false.
    EXPECT_EQ(npc->m_Animator->GetBool(name), std::string(name) == c.up) << name;
  }
  for (const char* name : {"Stand", "Move", "Squat"}) {
    EXPECT_EQ(npc->m_Animator->GetBool(name), std::string(name) == c.down) << name;
  }
  EXPECT_FLOAT_EQ(npc->MoveSpeed, c.configuredSpeed ? 5.0f : 3.5f);
}

// Posture does not decide the speed: SquatIdle takes the configured 5, while SquatShoot and
// KnifeAtk stay at 3.5.
INSTANTIATE_TEST_SUITE_P(Labels, LabelAnimation,
                         ::testing::Values(AniCase{ActionEnum::Idle, "Idle", "Stand", false},
                                           AniCase{ActionEnum::MoveRunShoot, "Shoot", "Move", true},
                                           AniCase{ActionEnum::MoveReload, "Reload", "Move", true},
                                           AniCase{ActionEnum::SquatIdle, "Idle", "Squat", true},
                                           AniCase{ActionEnum::SquatShoot, "Shoot", "Squat", false},
                                           AniCase{ActionEnum::KnifeAtk, "Shoot", "Move", false},
                                           AniCase{ActionEnum::PickUpWeapons, "Idle", "Move",
                                                   false},
                                           AniCase{ActionEnum::HoldGrenadeMoveToHidePoint,
                                                   "HoldGrenades", "Move", false}));

TEST_F(NpcFrameStep, ReloadingLetsGoOfTheAimAndAThrowAimsWithTheHead) {
  Ref<Npc> npc = Spawn("Npc/Police/0", {0, 0, 0}, NpcCamp::Police);
  npc->IsShootTarget = false;
  npc->GetActionManager().ExcuteNewState(ActionEnum::Reload);
  // 21 frames give the aim weight time to blend all the way down to 0, and the same wait after the
  // throw brings it back to 1.
  StepSeconds(0.35f);
  EXPECT_FLOAT_EQ(npc->m_AimIK->positionWeight, 0.0f);
  npc->GetActionManager().ExcuteNewState(ActionEnum::ThrowGrenades);
  StepSeconds(0.35f);
  EXPECT_FLOAT_EQ(npc->m_AimIK->positionWeight, 1.0f);
  EXPECT_EQ(npc->m_AimIK->aimTransform->gameObject().name, "Bip001 Head");
  EXPECT_EQ(npc->m_AimIK->axis, engine::Vector3(0, 1, 0));
  npc->GetActionManager().ExcuteNewState(ActionEnum::Idle);
  // A single frame is enough here because the aim transform and axis are swapped at once, unlike
  // the weight, which is not checked again.
  Step(1);
  EXPECT_EQ(npc->m_AimIK->aimTransform, npc->m_MuzzleFlash);
  EXPECT_EQ(npc->m_AimIK->axis, engine::Vector3(0, 0, 1));
}

TEST_F(NpcFrameStep, AFinishedMatchOnlyKeepsTheAnimationInLine) {
  Ref<Npc> npc = Spawn("Npc/Police/0", {0, 0, 0}, NpcCamp::Police);
  // Stands within plain reach of the bot, so the empty target after 60 frames comes from the
  // finished match and not from a lack of enemies.
  Ref<engine::Transform> enemy = Dummy({0, 0, 5});
  enemies.push_back(enemy);
  npc->GameOver();
  Step(60);
  EXPECT_FALSE(npc->GetAtkTarget());
  EXPECT_TRUE(npc->m_Animator->GetBool("Idle"));
}

}  // namespace

namespace {

TEST_F(NpcFrameStep, ABattleRoyaleNpcRidesThePlaneFallsOpensAndLands) {
  SetMode(GameMode::BattleGrounds);
  Ref<Npc> npc = Spawn("Npc/Terrorist/0", {0, 0, 0}, NpcCamp::None);
  // With the agent off and the body no longer kinematic, physics can carry the bot down. Landing
  // has to turn the agent on again, which is checked at the end.
  npc->m_NavMeshAgent->SetEnabled(false);
  npc->Rigidbody()->isKinematic = false;
  npc->Plane = Dummy({0, 100, 0}, "Plane");
  npc->FallPoint = Dummy({6, 0, 0}, "FallPoint");
  npc->CreateParachute();
  npc->BrollyHop();
  Step(5);
  EXPECT_EQ(npc->transform().position(), engine::Vector3(0, 100, 0));

  npc->BrollyHopStart();
  float openedAt = -1.0f;
  // The limit of 1200 frames, 20 s, turns a bot that never lands into a failed check instead of an
  // endless loop.
  for (int frame = 0; frame < 60 * 20 && npc->isLanding; ++frame) {
    Step(1);
    // Keeps the height of the first frame with the parachute open; once openedAt is positive,
    // later frames leave it alone.
    if (openedAt < 0.0f && npc->isOpenParachute) openedAt = npc->transform().position().y;
  }
  // The plane is at 100, so opening 40 below it means 60. The tolerance covers the distance fallen
  // within a frame.
  EXPECT_NEAR(openedAt, 60.0f, 1.0f) << "40 below the plane";
  EXPECT_FALSE(npc->isLanding);
  EXPECT_TRUE(npc->m_NavMeshAgent->enabled());
  EXPECT_TRUE(npc->m_AimIK->enabled());
  // Steered onto its landing point: its own limbs inside the capsule do not push it aside.
  EXPECT_NEAR(npc->transform().position().x, 6.0f, 0.1f);
  EXPECT_NEAR(npc->transform().position().z, 0.0f, 0.1f);
  EXPECT_NEAR(npc->transform().position().y, 0.0f, 0.5f);
}

// A wall top wide enough to carry mesh of its own is an island: a bot that came down on it would
// stand there for the rest of the match. It drops to the ground its landing point reaches.
TEST_F(NpcFrameStep, ABattleRoyaleNpcLandingOnAWallTopGetsDownToItsLandingPointsGround) {
  SetMode(GameMode::BattleGrounds);
  // The wall's top is at y = 2 + 2 = 4 and spans x from 4.75 to 7.25. The landing point at x = 10
  // lies beyond the far edge, which is where the 7.25 below comes from.
  Cover({6.0f, 2.0f, 0.0f}, {2.5f, 4.0f, 12.0f});
  // The mesh from SetUp has no wall in it, so it is built again to give the top its own island.
  ASSERT_TRUE(engine::NavMesh::BuildFromScene());
  Ref<Npc> npc = Spawn("Npc/Terrorist/0", {0, 0, 0}, NpcCamp::None);
  npc->m_NavMeshAgent->SetEnabled(false);
  npc->Rigidbody()->isKinematic = false;
  npc->FallPoint = Dummy({10, 0, 0}, "FallPoint");
  npc->BrollyHop();
  npc->BrollyHopStart();
  // The last of the drop, with the parachute open, just over the wall.
  npc->isOpenParachute = true;
  npc->transform().SetPosition({6.0f, 4.5f, 0.0f});
  for (int frame = 0; frame < 60 * 3 && npc->isLanding; ++frame) Step(1);
  ASSERT_FALSE(npc->isLanding);

  // The bot may still be on the wall when isLanding clears; it has one more frame to get down.
  Step(1);
  const engine::Vector3 at = npc->transform().position();
  EXPECT_NEAR(at.y, 0.0f, 0.5f) << "still on the wall at x " << at.x;
  EXPECT_GT(at.x, 7.25f) << "down on the landing point's side";
  EXPECT_TRUE(npc->m_NavMeshAgent->isOnNavMesh());
  engine::NavMeshPath path;
  // Height alone would not show that the bot is on the right ground. A complete path proves that
  // its spot is connected to the landing point.
  ASSERT_TRUE(engine::NavMesh::CalculatePath(at, npc->FallPoint->position(),
                                             engine::NavMesh::AllAreas, path));
  EXPECT_EQ(path.status(), engine::NavMeshPathStatus::PathComplete);
}

}  // namespace
