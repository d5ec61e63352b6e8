/*
 * Drives the shooting actions through chosen upper-body animation times and checks when bullets
 * leave, where they go and what ends the action. SetUp gives a shooter a target eight units
 * straight ahead; tests then enter an action, set the animation state and time, execute a frame
 * and count or measure bullets. Shots are gated by animation time, while the shooting time and the
 * sight check run on frame time, so the two can be tested apart. Cover is placed between the two
 * figures, and only after entry.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ActionFixture.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "npc/AIConfig.h"
#include "npc/Bullet.h"
#include "npc/actions/MoveRunShootAction.h"
#include "npc/actions/ShootAction.h"
#include "npc/actions/SquatShootAction.h"
#include "player/body/FPSPlayer.h"

using engine::Ref;
using engine::Vector3;

namespace {

class ShootActionsTest : public ActionFixture {
 protected:
  void SetUp() override {
    ActionFixture::SetUp();
    shooter = Spawn("Npc/Terrorist/0", {0.0f, 0.0f, 0.0f}, NpcCamp::Terrorist);
    target = Dummy({0.0f, 0.0f, 8.0f});
    shooter->AppointAtkTarget(target);
  }

  Ref<Npc> shooter;
  Ref<engine::Transform> target;
};

// Upper-body times stepped through after entry, and whether a bullet leaves at each.
struct GateCase {
  ActionEnum label;
  float timeAtEntry;
  std::vector<std::pair<float, bool>> steps;
};

class ShotGate : public ShootActionsTest, public testing::WithParamInterface<GateCase> {};

TEST_P(ShotGate, OneBulletPerLoopPastTheGate) {
  const GateCase& c = GetParam();
  Upper(*shooter, "Idle", c.timeAtEntry);
  Enter(*shooter, c.label);
  int expected = 0;
  for (const auto& [time, shot] : c.steps) {
    Upper(*shooter, "ShootTree", time);
    Execute(*shooter);
    // The expected count is a running total, so an extra bullet at one step also fails the steps
    // after it.
    expected += shot ? 1 : 0;
    EXPECT_EQ(BulletCount(), expected) << "at " << time;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Labels, ShotGate,
    testing::Values(
        // The gate counts from whatever state was current at entry.
        GateCase{ActionEnum::Shoot,
                 12.4f,
                 {{0.0f, false}, {12.45f, false}, {12.5f, true}, {12.7f, false}, {13.5f, true}}},
        GateCase{ActionEnum::MoveRunShoot, 12.4f, {{12.45f, false}, {12.5f, true}, {13.4f, false}}},
        // Squatting waits for the shooting state itself: its first time is the reference.
        GateCase{
            ActionEnum::SquatShoot,
            5.0f,
            {{0.25f, false}, {0.3125f, false}, {0.375f, true}, {1.25f, false}, {1.375f, true}}}));

TEST_F(ShootActionsTest, NoBulletOutsideTheShootingState) {
  Enter(*shooter, ActionEnum::Shoot);
  // The time is far past any gate, so the state alone holds the bullet back.
  Upper(*shooter, "ReloadTree", 5.0f);
  Execute(*shooter);
  EXPECT_EQ(BulletCount(), 0);
  EXPECT_FALSE(shooter->GetActionManager().CurAction()->IsFinished());
}

TEST_F(ShootActionsTest, EndOfShootingTimeStillFiresTheDueShot) {
  Upper(*shooter, "ShootTree", 0.0f);
  Enter(*shooter, ActionEnum::Shoot);
  auto& shoot = ActionOf<ShootAction>(*shooter, ActionEnum::Shoot);
  EXPECT_GE(shoot.m_Time, AIConfig::MinShootTime);
  EXPECT_LE(shoot.m_Time, AIConfig::MaxShootTime);
  // Less than one frame, so the shooting time runs out in the same frame in which 0.1 makes the
  // shot due. Both must take effect.
  shoot.m_Time = 0.001f;
  Upper(*shooter, "ShootTree", 0.1f);
  Execute(*shooter);
  EXPECT_TRUE(shoot.IsFinished());
  EXPECT_EQ(BulletCount(), 1);
}

TEST_F(ShootActionsTest, TargetLostBehindCoverIsDroppedButTheDueShotLeaves) {
  Upper(*shooter, "ShootTree", 0.0f);
  Enter(*shooter, ActionEnum::Shoot);
  // The box stands halfway to the target and goes up after entry, so the first sight check of this
  // action already finds the line blocked.
  Cover({0.0f, 1.0f, 4.0f}, {4.0f, 2.0f, 0.5f});
  Upper(*shooter, "ShootTree", 0.1f);
  Execute(*shooter);
  EXPECT_TRUE(shooter->GetActionManager().CurAction()->IsFinished());
  EXPECT_FALSE(HasKey(*shooter, GameDataType::AtkTarget));
  EXPECT_EQ(BulletCount(), 1);
}

TEST_F(ShootActionsTest, SightIsCheckedEveryHalfSecondOnly) {
  Enter(*shooter, ActionEnum::SquatShoot);
  Execute(*shooter);  // clear line: the next check is 0.5 s away
  Cover({0.0f, 1.0f, 4.0f}, {4.0f, 2.0f, 0.5f});
  auto& squat = ActionOf<SquatShootAction>(*shooter, ActionEnum::SquatShoot);
  // The squat's own shooting time is put out of the way, so that only the sight check can end the
  // loop.
  squat.m_Time = 100.0f;
  int steps = 1;
  while (!squat.IsFinished() && steps < 100) {
    Execute(*shooter);
    ++steps;
  }
  // 0.5 s of 1/60 s steps counted down, then the check that finds the cover.
  EXPECT_GE(steps, 31);
  EXPECT_LE(steps, 33);
}

TEST_F(ShootActionsTest, AbsentOrVanishedTargetEndsTheAction) {
  for (ActionEnum label : {ActionEnum::Shoot, ActionEnum::SquatShoot, ActionEnum::MoveRunShoot}) {
    // Each round erases the target entry twice, so the shared target has to be appointed again for
    // the next label.
    shooter->AppointAtkTarget(target);
    Enter(*shooter, label);
    shooter->GameData()->erase(std::string(GameDataKey(GameDataType::AtkTarget)));
    Execute(*shooter);
    EXPECT_TRUE(shooter->GetActionManager().CurAction()->IsFinished());

    shooter->AppointAtkTarget(Dummy({3.0f, 0.0f, 3.0f}));
    Enter(*shooter, label);
    // Here the entry stays in the game data while its object is gone. The action must notice that
    // and remove the stale entry as well as finish.
    engine::DestroyImmediate(&shooter->GetAtkTarget()->gameObject());
    Execute(*shooter);
    EXPECT_TRUE(shooter->GetActionManager().CurAction()->IsFinished());
    EXPECT_FALSE(HasKey(*shooter, GameDataType::AtkTarget)) << static_cast<int>(label);
  }
}

// The bullet's line passes the aim point within the scatter: 0.2 x ShootSphere.
float MissDistance(const Bullet& bullet, Vector3 aim) {
  const Vector3 start = bullet.transform().position();
  // Forward has length one, so the cross product's length is the distance from the aim point to
  // the bullet's line. An aim 10 ahead and 0.1 to the side of a straight shot gives 0.1.
  return Vector3::Cross(aim - start, bullet.transform().forward()).magnitude();
}

TEST_F(ShootActionsTest, PlayerIsAimedAtItsEyeLessItsHeightScale) {
  SetMode(GameMode::Zombie);  // scatter factor 1
  Ref<FPSPlayer> player = MakePlayer({0.0f, 0.0f, 10.0f}, NpcCamp::Police);
  const Ref<engine::Transform> body(player->transform());
  for (int shot = 0; shot < 20; ++shot) {
    // Body and plain target alternate in one loop, so the lower aim must follow the current target
    // and not stick from an earlier shot.
    for (const Ref<engine::Transform>& aimed : {body, target}) {
      shooter->AppointAtkTarget(aimed);
      Upper(*shooter, "ShootTree", 0.0f);
      Enter(*shooter, ActionEnum::Shoot);
      Upper(*shooter, "ShootTree", 0.1f);
      Execute(*shooter);
      // A plain transform is aimed at 1.3 above its origin, the player one unit lower. That gap is
      // far wider than the 0.2 scatter, so a mix-up cannot pass.
      const float height = aimed == body ? 0.3f : 1.3f;
      EXPECT_LE(MissDistance(LastBullet(), aimed->position() + Vector3(0.0f, height, 0.0f)),
                0.2f + 1e-4f);
      // The measured bullet is removed so that LastBullet cannot return it in the next round.
      engine::DestroyImmediate(&LastBullet().gameObject());
    }
  }
}

TEST_F(ShootActionsTest, RunAndShootWalksToItsEvasiveSpot) {
  Enter(*shooter, ActionEnum::MoveRunShoot);
  auto& run = ActionOf<MoveRunShootAction>(*shooter, ActionEnum::MoveRunShoot);
  // Compared with a small tolerance, as the agent may shift the requested spot slightly onto the
  // mesh.
  EXPECT_LT(Vector3::Distance(shooter->m_NavMeshAgent->destination(), run.m_TargetPos), 0.1f);
  EXPECT_FALSE(shooter->m_NavMeshAgent->isStopped());
}

}  // namespace
