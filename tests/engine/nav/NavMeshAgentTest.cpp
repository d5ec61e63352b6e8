/*
 * Sends agents across the arena and checks how they move, turn, stop and arrive. A typical test
 * makes an agent, gives it a destination, steps frames of a sixtieth of a second and then reads
 * position, velocity and path. Later tests disturb the agent by stopping, warping, pushing or
 * disabling it. The last two replace the arena's mesh with plain box floors, to check that agents
 * follow a change of mesh.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "NavArenaTest.h"
#include "engine/core/Quaternion.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace {

class NavMeshAgentTest : public NavArenaTest {};

struct TripCase {
  const char* name;
  Vector3 start;
  Vector3 target;
  float stoppingDistance;
  float seconds;  // generous bound on the time it may take
};

TEST_F(NavMeshAgentTest, ReachesItsDestinationWithinTheStoppingDistanceInBoundedTime) {
  const TripCase trips[] = {
      {"straight", {-10, 0, -10}, {-10, 0, -15}, 0, 3},
      {"around the wall", {1, 0, -8}, {1, 0, 0}, 0, 8},
      {"around the wall, stopping short", {1, 0, -8}, {1, 0, 0}, 1.5f, 8},
      {"up the ramp onto the platform", {14, 0, 3}, {14, 2, -14}, 0.5f, 10},
  };
  for (const TripCase& trip : trips) {
    SCOPED_TRACE(trip.name);
    Ref<NavMeshAgent> agent = MakeAgent(trip.start);
    agent->stoppingDistance = trip.stoppingDistance;
    ASSERT_TRUE(agent->SetDestination(trip.target));
    EXPECT_TRUE(agent->hasPath());
    // The time bound in frames: 3 seconds are about 180.
    const int limit = static_cast<int>(trip.seconds / kFrame);
    const int frames = StepUntil(
        [&] {
          // Being near is not enough, since the agent may still be passing through; it must also
          // have slowed to under a millimetre a second. If that never happens, StepUntil returns
          // limit + 1 and the check below fails.
          return agent->remainingDistance() <= trip.stoppingDistance + 0.05f &&
                 agent->velocity().sqrMagnitude() < 1e-6f;
        },
        limit);
    EXPECT_LE(frames, limit);
    const float distance = Vector3::Distance(agent->transform().position(), trip.target);
    EXPECT_LE(distance, trip.stoppingDistance + 0.1f);
    // Not far short of it either: it walks until the stopping distance.
    EXPECT_GE(distance, trip.stoppingDistance - 0.1f);
    // The trips share one arena, so the agent is removed before the next one starts.
    DestroyImmediate(agent->gameObject());
  }
}

TEST_F(NavMeshAgentTest, ReportsTheLinkWhileCrossingTheGapAndLandsOnTheFarSide) {
  Ref<NavMeshAgent> agent = MakeAgent({0, 0, 4});
  ASSERT_TRUE(agent->SetDestination({0, 0, 15}));
  int framesOnLink = 0;
  // Both start beyond any z in the arena, so the first frame on the link replaces them.
  float lowestZOnLink = 100, highestZOnLink = -100;
  StepUntil(
      [&] {
        // Checked inside the condition because it runs after each step, the only chance to see the
        // agent in the middle of the link.
        if (agent->isOnOffMeshLink()) {
          ++framesOnLink;
          const float z = agent->transform().position().z;
          lowestZOnLink = std::min(lowestZOnLink, z);
          highestZOnLink = std::max(highestZOnLink, z);
          EXPECT_GT(agent->velocity().z, 0);
          EXPECT_TRUE(agent->isOnNavMesh());
        }
        return agent->remainingDistance() < 0.05f;
      },
      600);
  // 3.6 m at 3.5 m/s: about a second on the link, spent over the gap.
  EXPECT_GT(framesOnLink, 40);
  // 3.6 / 3.5 is 1.03 seconds, some 62 frames. A jump straight across would give far fewer, and a
  // stall on the link more.
  EXPECT_LT(framesOnLink, 80);
  // The gap runs from z = 8 to 10, so these two show that the agent was seen near both of its
  // edges.
  EXPECT_LT(lowestZOnLink, 8.5f);
  EXPECT_GT(highestZOnLink, 9.5f);
  EXPECT_FALSE(agent->isOnOffMeshLink());
  EXPECT_NEAR(agent->transform().position().z, 15, 0.1f);
}

TEST_F(NavMeshAgentTest, SpeedsUpNoFasterThanItsAccelerationAndKeepsToItsSpeed) {
  Ref<NavMeshAgent> agent = MakeAgent({-15, 0, -15});
  agent->speed = 3;
  agent->acceleration = 6;
  ASSERT_TRUE(agent->SetDestination({-15, 0, 5}));
  Step(15);  // a quarter of a second: 1.5 m/s
  // 6 m/s² for 0.25 seconds gives 1.5. The tolerance is just over the gain of one frame, 6 / 60 =
  // 0.1.
  EXPECT_NEAR(agent->velocity().magnitude(), 1.5f, 0.11f);
  Step(60);
  // Full speed is reached after half a second, and the end of the 20-unit path is still far off,
  // so no braking disturbs the value.
  EXPECT_NEAR(agent->velocity().magnitude(), 3, 1e-3f);
  EXPECT_NEAR(agent->velocity().normalized().z, 1, 1e-3f);
}

TEST_F(NavMeshAgentTest, NegativeSpeedOrAccelerationKeepsTheAgentStill) {
  // One value is negative at a time, so neither case can pass because of the other.
  for (const auto& [speed, acceleration] : {std::pair{-3.0f, 8.0f}, std::pair{3.0f, -8.0f}}) {
    Ref<NavMeshAgent> agent = MakeAgent({-15, 0, -15});
    agent->speed = speed;
    agent->acceleration = acceleration;
    ASSERT_TRUE(agent->SetDestination({-15, 0, 5}));
    const Vector3 start = agent->transform().position();
    Step(10);
    EXPECT_EQ(agent->transform().position(), start);
    EXPECT_EQ(agent->velocity(), Vector3::zero());
    DestroyImmediate(agent->gameObject());
  }
}

TEST_F(NavMeshAgentTest, TurnsTowardsItsHeadingAtItsAngularSpeed) {
  Ref<NavMeshAgent> agent = MakeAgent({-15, 0, -15});
  agent->angularSpeed = 90;
  // Brings the agent to full speed almost at once, so its heading is east from the start and only
  // the turning rate limits the body.
  agent->acceleration = 1000;
  ASSERT_TRUE(agent->SetDestination({-5, 0, -15}));  // east, a quarter turn from forward
  Step(30);
  // Half a second at 90 degrees a second is 45; the tolerance covers one frame's turn of 1.5
  // degrees.
  EXPECT_NEAR(Quaternion::Angle(agent->transform().rotation(), Quaternion::identity()), 45, 2);
  Step(60);
  // 90 frames would allow 135 degrees, but the turn ends at the heading, 90.
  EXPECT_NEAR(agent->transform().forward().x, 1, 1e-3f);

  Ref<NavMeshAgent> fixed = MakeAgent({-15, 0, -12});
  fixed->angularSpeed = 0;  // the owner turns the body itself
  ASSERT_TRUE(fixed->SetDestination({-5, 0, -12}));
  Step(30);
  EXPECT_EQ(fixed->transform().rotation(), Quaternion::identity());
}

TEST_F(NavMeshAgentTest, AStoppedAgentStaysAndGoesOnWhenStarted) {
  Ref<NavMeshAgent> agent = MakeAgent({-15, 0, -15});
  ASSERT_TRUE(agent->SetDestination({-15, 0, 5}));
  Step(30);
  // With no velocity left there is nothing to coast on, so the position can be compared exactly.
  agent->SetVelocity(Vector3::zero());
  agent->SetIsStopped(true);
  const Vector3 stoppedAt = agent->transform().position();
  Step(30);
  EXPECT_EQ(agent->transform().position(), stoppedAt);
  EXPECT_EQ(agent->velocity(), Vector3::zero());
  // Stopping keeps the path, which is why the agent goes on below without a new SetDestination.
  EXPECT_TRUE(agent->hasPath());
  agent->SetIsStopped(false);
  Step(30);
  EXPECT_GT(agent->transform().position().z, stoppedAt.z + 0.5f);
}

// An agent that has come to rest short of its destination answers to every later change: a
// shorter stopping distance, a new destination, or other code moving it.
TEST_F(NavMeshAgentTest, AnAgentAtRestWalksOnWhenItsStopOrPathChanges) {
  Ref<NavMeshAgent> agent = MakeAgent({-15, 0, -15});
  agent->stoppingDistance = 4.0f;
  ASSERT_TRUE(agent->SetDestination({-15, 0, 5}));
  // Steps until the agent rests. The first ten frames let it start moving, as the wait for zero
  // velocity would otherwise end at once; the last ten give it the chance to move on if it had not
  // really settled.
  const auto settle = [&] {
    Step(10);
    StepUntil([&] { return agent->velocity().sqrMagnitude() < 1e-8f; }, 900);
    Step(10);
    return agent->transform().position();
  };
  Vector3 restedAt = settle();
  EXPECT_NEAR(restedAt.z, 5 - 4.0f, 0.1f);
  Step(30);
  EXPECT_EQ(agent->transform().position(), restedAt);

  // Only the field changes, with no call to tell the agent, yet it must walk the remaining 3 units
  // to z = 4.
  agent->stoppingDistance = 1.0f;
  restedAt = settle();
  EXPECT_NEAR(restedAt.z, 5 - 1.0f, 0.1f);

  ASSERT_TRUE(agent->SetDestination({-15, 0, -10}));
  restedAt = settle();
  // It comes back from the north and so stops on that side of the target, at z = -9.
  EXPECT_NEAR(restedAt.z, -10 + 1.0f, 0.1f);

  agent->transform().SetPosition({-10, 0, -15});
  restedAt = settle();
  // The new approach is diagonal, so the distance is measured instead of z alone.
  EXPECT_NEAR(Vector3::Distance(restedAt, {-15, 0, -10}), 1.0f, 0.1f);
}

TEST_F(NavMeshAgentTest, WarpPlacesOnTheMeshAndDropsThePath) {
  Ref<NavMeshAgent> agent = MakeAgent({-15, 0, -15});
  ASSERT_TRUE(agent->SetDestination({-15, 0, 5}));
  Step(10);
  EXPECT_TRUE(agent->Warp({5, 0.5f, 15}));
  EXPECT_FALSE(agent->hasPath());
  EXPECT_EQ(agent->velocity(), Vector3::zero());
  // The height of 0.5 in the request is replaced by that of the mesh.
  EXPECT_NEAR(agent->transform().position().y, 0, 0.1f);
  Step(10);
  EXPECT_NEAR(Vector3::Distance(agent->transform().position(), {5, 0, 15}), 0, 0.1f);

  // No mesh lies near z = 60. The failed warp also takes the agent off the mesh, and a later valid
  // one puts it back.
  EXPECT_FALSE(agent->Warp({0, 0, 60}));
  EXPECT_FALSE(agent->isOnNavMesh());
  EXPECT_TRUE(agent->Warp({0, 0, -15}));
  EXPECT_TRUE(agent->isOnNavMesh());
}

TEST_F(NavMeshAgentTest, CallsOnADisabledOrOffMeshAgentAreHarmless) {
  Ref<NavMeshAgent> disabled = MakeAgent({0, 0, -15});
  disabled->SetEnabled(false);
  Ref<NavMeshAgent> offMesh = MakeAgent({0, 30, 60});
  // Two ways to be without a mesh position, disabled and too far away, must look the same to the
  // caller: calls are refused or ignored, and the readers return zero or false.
  for (const Ref<NavMeshAgent>& agent : {disabled, offMesh}) {
    const Vector3 before = agent->transform().position();
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({0, 0, -10}));
    agent->SetIsStopped(false);
    agent->SetVelocity({1, 0, 0});
    Step(5);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_FALSE(agent->isOnOffMeshLink());
    EXPECT_EQ(agent->velocity(), Vector3::zero());
    EXPECT_EQ(agent->remainingDistance(), 0);
    EXPECT_EQ(agent->transform().position(), before);
  }
  EXPECT_FALSE(disabled->Warp({0, 0, -10}));
  disabled->SetEnabled(true);
  // Enabling places the agent at once, with no frame in between.
  EXPECT_TRUE(disabled->isOnNavMesh());
  EXPECT_TRUE(disabled->SetDestination({0, 0, -10}));
}

TEST_F(NavMeshAgentTest, ADestinationOffTheMeshKeepsTheCurrentPath) {
  Ref<NavMeshAgent> agent = MakeAgent({-15, 0, -15});
  ASSERT_TRUE(agent->SetDestination({-15, 0, 5}));
  const float inf = std::numeric_limits<float>::infinity();
  // Too far from the mesh, infinite, and not a number: each is refused before it can replace the
  // path set above.
  EXPECT_FALSE(agent->SetDestination({0, 0, 60}));
  EXPECT_FALSE(agent->SetDestination({inf, inf, inf}));
  EXPECT_FALSE(agent->SetDestination({NAN, 0, 0}));
  EXPECT_TRUE(agent->hasPath());
  EXPECT_NEAR(agent->destination().z, 5, 0.05f);
}

TEST_F(NavMeshAgentTest, AnAgentMovedByOtherCodeGoesOnFromThereToItsDestination) {
  Ref<NavMeshAgent> agent = MakeAgent({-15, 0, -15});
  ASSERT_TRUE(agent->SetDestination({-15, 0, 5}));
  Step(10);
  // Moves it 10 units sideways off its path. The way from here is about 22 units, well within the
  // 600 frames at the usual speed.
  agent->transform().SetPosition({-5, 0, -15});
  StepUntil([&] { return agent->remainingDistance() < 0.05f; }, 600);
  EXPECT_NEAR(Vector3::Distance(agent->transform().position(), {-15, 0, 5}), 0, 0.1f);
}

TEST_F(NavMeshAgentTest, SmallPushesEveryFrameDoNotHoldTheAgentBack) {
  Ref<NavMeshAgent> agent = MakeAgent({-15, 0, -15});
  ASSERT_TRUE(agent->SetDestination({-15, 0, 5}));
  for (int frame = 0; frame < 60; ++frame) {
    // What a body settling on the ground or brushing another does between two agent steps.
    agent->transform().SetPosition(agent->transform().position() + Vector3(0.002f, -0.003f, 0));
    Step();
  }
  // If these pushes of under 4 millimetres counted as being moved elsewhere and restarted the
  // agent, it would not get up to full speed.
  EXPECT_NEAR(agent->velocity().magnitude(), agent->speed, 1e-3f);
  EXPECT_GT(agent->transform().position().z, -15 + 2.5f);
}

TEST_F(NavMeshAgentTest, AgentsArePlacedAgainWhenTheMeshIsRebuiltOrDropped) {
  // Cleared first, so the agent is created with no mesh to stand on.
  NavMesh::Clear();
  Ref<NavMeshAgent> agent = MakeAgent({3, 0, 3});
  EXPECT_FALSE(agent->isOnNavMesh());
  NavMeshBuildInput floor;
  floor.AddBox(Matrix4x4::identity(), {0, -0.5f, 0}, {20, 1, 20});
  ASSERT_TRUE(NavMesh::Build(floor));
  // Building a mesh places agents that already exist, without a step; clearing it takes them off
  // again and drops their paths.
  EXPECT_TRUE(agent->isOnNavMesh());
  EXPECT_TRUE(agent->SetDestination({6, 0, 3}));
  NavMesh::Clear();
  EXPECT_FALSE(agent->isOnNavMesh());
  EXPECT_FALSE(agent->hasPath());
  const Vector3 droppedAt = agent->transform().position();
  Step(3);
  EXPECT_EQ(agent->transform().position(), droppedAt);
}

// The path end found for a target is kept for the next send of the same target, but never
// across a new mesh, whose polygons are not the old one's.
TEST_F(NavMeshAgentTest, TheSameTargetSentAfterARebuildEndsOnTheNewMesh) {
  NavMesh::Clear();
  NavMeshBuildInput wide;
  wide.AddBox(Matrix4x4::identity(), {0, -0.5f, 0}, {20, 1, 20});
  ASSERT_TRUE(NavMesh::Build(wide));
  Ref<NavMeshAgent> agent = MakeAgent({0, 0, 0});
  // Inside the wide floor, which reaches x = 10, but outside the narrow one, which ends at 5.
  const Vector3 target{6, 0, 0};
  ASSERT_TRUE(agent->SetDestination(target));
  // Sent twice so that the second send can use the kept path end.
  ASSERT_TRUE(agent->SetDestination(target));
  EXPECT_NEAR(agent->destination().x, 6, 0.05f);
  NavMeshBuildInput narrow;
  narrow.AddBox(Matrix4x4::identity(), {0, -0.5f, 0}, {10, 1, 20});
  ASSERT_TRUE(NavMesh::Build(narrow));
  ASSERT_TRUE(agent->isOnNavMesh());
  ASSERT_TRUE(agent->SetDestination(target));
  // The end is now the nearest point of the new mesh, which stops a little short of the floor's
  // edge at 5. An end kept from the old mesh would still be near 6.
  EXPECT_LT(agent->destination().x, 5.0f);
  EXPECT_GT(agent->destination().x, 4.0f);
}

}  // namespace
