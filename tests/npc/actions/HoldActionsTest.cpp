/*
 * Steps one NPC by hand through the actions that keep it busy for a while (reloading, idling,
 * squatting, dying) and checks when they finish and what they do to its navigation agent. A test
 * enters an action, sets the upper-body animation state and time where these matter, executes
 * frames and then asks the current action whether it has finished. The NPC is spawned in SetUp
 * after the base fixture is ready, and the timed cases depend on frames of 1/60 s.
 */
#include <gtest/gtest.h>

#include "ActionFixture.h"
#include "engine/nav/NavMeshAgent.h"
#include "npc/actions/DieAction.h"
#include "npc/actions/IdleAction.h"
#include "npc/actions/MoveReloadAction.h"
#include "npc/actions/SquatIdleAction.h"
#include "profile/GameInfoProxy.h"

using engine::Ref;
using engine::Vector3;

namespace {

class HoldActionsTest : public ActionFixture {
 protected:
  void SetUp() override {
    ActionFixture::SetUp();
    npc = Spawn("Npc/Terrorist/0", {0.0f, 0.0f, 0.0f}, NpcCamp::Terrorist);
  }
  // Hand-stepped frames until the action finishes; the count, or -1 past the limit.
  int StepsToFinish(int limit) {
    // The check follows the frame, so an action that ends in its very first frame gives 1, not 0.
    for (int step = 1; step <= limit; ++step) {
      Execute(*npc);
      if (npc->GetActionManager().CurAction()->IsFinished()) return step;
    }
    return -1;
  }

  Ref<Npc> npc;
};

TEST_F(HoldActionsTest, ReloadsEndWhenTheReloadStateReachesOne) {
  for (ActionEnum label : {ActionEnum::Reload, ActionEnum::MoveReload}) {
    Enter(*npc, label);
    // A late time is not enough by itself: 3.0 in ShootTree leaves the reload running. In
    // ReloadTree 0.99 is still short and exactly 1.0 ends it, so the bound is inclusive.
    for (const auto& [state, time, done] : {std::tuple{"ShootTree", 3.0f, false},
                                            {"ReloadTree", 0.99f, false},
                                            {"ReloadTree", 1.0f, true}}) {
      Upper(*npc, state, time);
      Execute(*npc);
      EXPECT_EQ(npc->GetActionManager().CurAction()->IsFinished(), done) << state << " " << time;
    }
  }
}

TEST_F(HoldActionsTest, MovingReloadSetsOffAgainWheneverTheAgentRests) {
  Enter(*npc, ActionEnum::MoveReload);
  auto& reload = ActionOf<MoveReloadAction>(*npc, ActionEnum::MoveReload);
  for (int rest = 0; rest < 5; ++rest) {
    // With its velocity at zero the agent counts as resting, which makes the next frame draw a new
    // target.
    npc->m_NavMeshAgent->SetVelocity(Vector3::zero());
    const Vector3 before = reload.m_TargetPos;
    Execute(*npc);
    EXPECT_NE(reload.m_TargetPos, before);
    EXPECT_LE(Vector3::Distance(reload.m_TargetPos, npc->transform().position()), 3.0f + 0.5f);
  }
  Enter(*npc, ActionEnum::Idle);
  EXPECT_TRUE(npc->m_NavMeshAgent->isStopped());
}

struct IdleCase {
  GameMode mode;
  int level;
  float min;
  float max;
};

class IdleTimes : public HoldActionsTest, public testing::WithParamInterface<IdleCase> {};

TEST_P(IdleTimes, DrawnWithinTheModesBounds) {
  const IdleCase& c = GetParam();
  SetMode(c.mode);
  QM01::GameInfoProxy::Instance().PVEInfo = std::make_shared<QM01::PVEInfoModel>();
  QM01::GameInfoProxy::Instance().PVEInfo->CurrentLevelId = c.level;
  // The times are drawn at random on entry, so both actions are entered again forty times to give
  // an out-of-range draw a chance to show.
  for (int draw = 0; draw < 40; ++draw) {
    Enter(*npc, ActionEnum::Idle);
    const float idle = ActionOf<IdleAction>(*npc, ActionEnum::Idle).IdleTime;
    EXPECT_GE(idle, c.min);
    EXPECT_LE(idle, c.max);
    Enter(*npc, ActionEnum::SquatIdle);
    const float squat = ActionOf<SquatIdleAction>(*npc, ActionEnum::SquatIdle).IdleTime;
    EXPECT_GE(squat, 3.0f);
    EXPECT_LE(squat, 11.0f);
  }
}

// Level 2 appears in both modes on purpose: it lengthens the idle time to 11-19 in PVE but leaves
// it at 3-11 in Team, so the level matters in PVE only.
INSTANTIATE_TEST_SUITE_P(Modes, IdleTimes,
                         testing::Values(IdleCase{GameMode::PVE, 1, 11.0f, 19.0f},
                                         IdleCase{GameMode::PVE, 2, 11.0f, 19.0f},
                                         IdleCase{GameMode::PVE, 3, 3.0f, 11.0f},
                                         IdleCase{GameMode::Team, 2, 3.0f, 11.0f}));

TEST_F(HoldActionsTest, IdleTestsItsTimeBeforeCountingDown) {
  for (ActionEnum label : {ActionEnum::Idle, ActionEnum::SquatIdle}) {
    Enter(*npc, label);
    if (label == ActionEnum::Idle)
      ActionOf<IdleAction>(*npc, label).IdleTime = 0.01f;
    else
      ActionOf<SquatIdleAction>(*npc, label).IdleTime = 0.01f;
    // With 0.01 s left, the first frame finds time remaining and then takes off 1/60 s, giving
    // about -0.007; the second frame sees that and finishes.
    EXPECT_EQ(StepsToFinish(10), 2);
  }
}

TEST_F(HoldActionsTest, IdleDropsThePathButSquattingLeavesTheAgentAlone) {
  npc->m_NavMeshAgent->SetDestination({10.0f, 0.0f, 10.0f});
  Enter(*npc, ActionEnum::SquatIdle);
  EXPECT_TRUE(npc->m_NavMeshAgent->hasPath());
  Enter(*npc, ActionEnum::Idle);
  EXPECT_FALSE(npc->m_NavMeshAgent->hasPath());
}

TEST_F(HoldActionsTest, DeathHoldsTwoSecondsOnceOnly) {
  npc->m_NavMeshAgent->SetDestination({10.0f, 0.0f, 10.0f});
  Enter(*npc, ActionEnum::Die);
  EXPECT_TRUE(npc->m_NavMeshAgent->isStopped());
  // Two seconds at 1/60 s are 120 frames; one frame either way allows for float rounding.
  const int steps = StepsToFinish(200);
  EXPECT_GE(steps, 119);
  EXPECT_LE(steps, 121);
  // The wait is not restarted: a second entry finishes at its first step.
  Enter(*npc, ActionEnum::Die);
  EXPECT_EQ(StepsToFinish(10), 1);
}

TEST_F(HoldActionsTest, MissingSelfIsLoggedAndThePreviousPartsServe) {
  Enter(*npc, ActionEnum::Reload);
  // Without the Self entry the second entry can only work with the parts the first one stored, so
  // the first Enter has to come before the erase.
  npc->GameData()->erase(std::string(GameDataKey(GameDataType::Self)));
  Enter(*npc, ActionEnum::Reload);
  EXPECT_TRUE(log().Contains("GameData 不存在 Self key值"));
  Upper(*npc, "ReloadTree", 1.0f);
  Execute(*npc);
  EXPECT_TRUE(npc->GetActionManager().CurAction()->IsFinished());
}

}  // namespace
