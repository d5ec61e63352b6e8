/*
 * Checks how a route over the navigation mesh is reduced to one plan: a turn to point at, a route
 * too short to need one, or no route. GuidePath keeps its plan between Update calls, so the table
 * takes a new object for each case, while the second test feeds one object a sequence of
 * positions.
 */
#include "player/body/GuidePath.h"

#include <gtest/gtest.h>

#include "engine/nav/NavMesh.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineTest.h"

using engine::Vector3;

namespace {

// The shipped test arena: a wall across the southern floor from x -6 to 6 at z -4.5 to -3.5.
class GuidePathTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::SceneManager::LoadScene("TestArena");
    Step();
    ASSERT_TRUE(engine::NavMesh::isBuilt());
  }
};

TEST_F(GuidePathTest, PlansTurnsAroundTheWallAndNothingOnOpenFloorOrOffTheMesh) {
  struct Case {
    const char* name;
    Vector3 from;
    Vector3 goal;
    GuidePath::Plan plan;
  };
  const Case cases[] = {
      {"behind the wall", {1, 0, -8}, {1, 0, 0}, GuidePath::Plan::Turn},
      {"across open floor", {3, 0, 3}, {5, 0, 5}, GuidePath::Plan::TooShort},
      {"goal far off the mesh", {3, 0, 3}, {0, 0, 500}, GuidePath::Plan::NoPath},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GuidePath guide;
    EXPECT_EQ(guide.Update(c.from, c.goal), c.plan);
  }
  GuidePath guide;
  guide.Update({1, 0, -8}, {1, 0, 0});
  // From x 1 the eastern end at 6 is 5 units away and the western at -6 is 7, so the shorter way
  // is east.
  EXPECT_GE(guide.turn().x, 6.0f) << "the way round goes by the wall's eastern end";
}

TEST_F(GuidePathTest, KeepsItsPlanWhileBothEndsStayNearAndPlansAgainOnceOneMovesOn) {
  GuidePath guide;
  ASSERT_EQ(guide.Update({1, 0, -8}, {1, 0, 0}), GuidePath::Plan::Turn);
  const Vector3 turn = guide.turn();
  // Each end moves by 0.8 of the replan distance, just under the limit, so the old turn must come
  // back unchanged.
  const float near = GuidePath::kReplanDistance * 0.8f;
  EXPECT_EQ(guide.Update({1 + near, 0, -8}, {1, 0, near}), GuidePath::Plan::Turn);
  EXPECT_EQ(guide.turn().x, turn.x);
  EXPECT_EQ(guide.turn().z, turn.z);
  // Round the wall the goal is in plain sight: nothing left to point at.
  EXPECT_EQ(guide.Update({1, 0, -2}, {1, 0, 0}), GuidePath::Plan::TooShort);
  EXPECT_EQ(guide.Update({1, 0, -8}, {1, 0, 0}), GuidePath::Plan::Turn);
}

}  // namespace
