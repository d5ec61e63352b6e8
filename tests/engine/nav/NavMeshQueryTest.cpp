/*
 * Checks position sampling and path finding on the navigation mesh, against an arena the fixture
 * prepares or against a few boxes built in the test itself. All queries go through static NavMesh
 * calls, so a NavMeshBuildTest has to build its mesh before asking anything, while a
 * NavMeshQueryTest can ask at once. Successful answers are compared with hand-worked coordinates,
 * with slack where the mesh only approximates the geometry. Failed ones must also leave the output
 * object in a recognisable empty state.
 */
#include <gtest/gtest.h>

#include "NavArenaTest.h"
#include "engine/core/Mathf.h"
#include "engine/nav/NavMesh.h"

using namespace engine;

namespace {

class NavMeshQueryTest : public NavArenaTest {};
// Meshes of their own, without the arena.
class NavMeshBuildTest : public EngineTest {};

struct SampleCase {
  const char* name;
  Vector3 point;
  float maxDistance;
  int areaMask;
  bool found;
  Vector3 expected;  // checked when found
};

TEST_F(NavMeshQueryTest, SamplePositionFindsTheNearestPointWithinTheRadiusOnly) {
  // The paired radii bracket the real distance. From z 8.7 to the edge at 7.5 is 1.2, so 2 reaches
  // and 1 does not; from x 25 to 19.5 is 5.5, so 6 reaches and 5 does not. Mask 2 leaves out bit
  // 0, the area the floor hits report as mask 1.
  const SampleCase cases[] = {
      {"on the floor", {3, 0, 3}, 0.5f, 1, true, {3, 0, 3}},
      {"above the floor", {3, 1.2f, 3}, 2, 1, true, {3, 0, 3}},
      {"in the gap, near the south edge", {0, 0, 8.7f}, 2, 1, true, {0, 0, 7.5f}},
      {"in the gap, radius too short", {0, 0, 8.7f}, 1, 1, false, {}},
      {"beside the arena", {25, 0, 0}, 6, NavMesh::AllAreas, true, {19.5f, 0, 0}},
      {"beside the arena, radius too short", {25, 0, 0}, 5, NavMesh::AllAreas, false, {}},
      {"on the platform", {14, 2.5f, -14}, 1, 1, true, {14, 2, -14}},
      {"area mask without the walkable area", {3, 0, 3}, 0.5f, 2, false, {}},
      {"negative radius", {3, 0, 3}, -1, 1, false, {}},
  };
  for (const SampleCase& c : cases) {
    SCOPED_TRACE(c.name);
    NavMeshHit hit;
    EXPECT_EQ(NavMesh::SamplePosition(c.point, hit, c.maxDistance, c.areaMask), c.found);
    EXPECT_EQ(hit.hit, c.found);
    if (c.found) {
      // Within a voxel of the expected point: the mesh's edges sit on the voxel grid.
      EXPECT_NEAR(hit.position.x, c.expected.x, 0.3f);
      EXPECT_NEAR(hit.position.y, c.expected.y, 0.15f);
      EXPECT_NEAR(hit.position.z, c.expected.z, 0.3f);
      // Measured from the returned position, not the expected one, so the voxel slack above does
      // not loosen this check.
      EXPECT_NEAR(hit.distance, Vector3::Distance(hit.position, c.point), 1e-4f);
      EXPECT_LE(hit.distance, c.maxDistance);
      EXPECT_EQ(hit.mask, 1);
    } else {
      // A miss must overwrite the hit with infinities, so a caller comparing distances cannot take
      // it for a near point.
      EXPECT_EQ(hit.distance, Mathf::Infinity);
      EXPECT_EQ(hit.position.x, Mathf::Infinity);
    }
  }
}

TEST_F(NavMeshQueryTest, PathAroundTheWallTurnsAtItsEnds) {
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath({1, 0, -8}, {1, 0, 0}, NavMesh::AllAreas, path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
  const auto& corners = path.corners();
  // Start, at least one turn and the end. Stopping here also keeps front() and back() from being
  // called on an empty list.
  ASSERT_GE(corners.size(), 3u);
  EXPECT_NEAR(corners.front().z, -8, 0.01f);
  EXPECT_NEAR(corners.back().z, 0, 0.01f);
  // Every corner between the ends lies beyond the wall's eastern end, where the path turns.
  for (size_t i = 1; i + 1 < corners.size(); ++i) {
    EXPECT_GE(corners[i].x, 6.0f) << "corner " << i;
  }
  // And no leg of it crosses the wall.
  for (size_t i = 1; i < corners.size(); ++i) {
    const Vector3 a = corners[i - 1], b = corners[i];
    // The wall runs along z = -4, so the product is negative only when the leg's ends lie on
    // opposite sides. That also rules out a zero divisor below.
    if ((a.z + 4) * (b.z + 4) < 0) {
      // Interpolates x where the leg meets z = -4. A leg from (5, -6) to (9, -2) is halfway there,
      // which gives x = 7 and passes the wall's end at 6.
      const float x = a.x + (b.x - a.x) * (-4 - a.z) / (b.z - a.z);
      EXPECT_GT(x, 6.0f) << "leg " << i;
    }
  }
}

TEST_F(NavMeshQueryTest, PathAcrossTheGapTakesTheLink) {
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath({0, 0, 4}, {0, 0, 15}, NavMesh::AllAreas, path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
  bool linkStart = false, linkEnd = false;
  for (const Vector3& c : path.corners()) {
    // Any corner may match, but both ends of the link must turn up, so a path touching just one
    // side of the gap fails.
    linkStart |= Vector3::Distance(c, {0, 0, 7.2f}) < 0.3f;
    linkEnd |= Vector3::Distance(c, {0, 0, 10.8f}) < 0.3f;
  }
  EXPECT_TRUE(linkStart);
  EXPECT_TRUE(linkEnd);
}

TEST_F(NavMeshQueryTest, PathUpTheRampEndsOnThePlatform) {
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath({14, 0, 2}, {14, 2, -14}, NavMesh::AllAreas, path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
  EXPECT_NEAR(path.corners().back().y, 2, 0.15f);
  // Halfway up the ramp the mesh is halfway up too.
  NavMeshHit hit;
  // The sample starts above the ramp at y 3, and the surface near 1.1 is about 1.9 below, inside
  // the radius of 3.
  ASSERT_TRUE(NavMesh::SamplePosition({14, 3, -6}, hit, 3, 1));
  EXPECT_NEAR(hit.position.y, 1.1f, 0.2f);
}

TEST_F(NavMeshQueryTest, PathsWithAnEndOffTheMeshAreInvalid) {
  // Covers a far end, a far start, and a start straight above the floor but 30 up, where only the
  // height puts it out of reach.
  const std::pair<Vector3, Vector3> ends[] = {
      {{0, 0, 0}, {60, 0, 0}},
      {{60, 0, 0}, {0, 0, 0}},
      {{0, 30, 0}, {0, 0, 5}},
  };
  for (const auto& [from, to] : ends) {
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath(from, to, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.corners().empty());
  }
}

TEST_F(NavMeshBuildTest, PathToAnUnreachableFloorIsPartialAndEndsAtTheNearestReachablePoint) {
  NavMeshBuildInput input;
  input.AddBox(Matrix4x4::identity(), {0, -0.5f, 0}, {10, 1, 10});
  input.AddBox(Matrix4x4::identity(), {0, -0.5f, 10}, {10, 1, 6});  // 2 m beyond, no link
  ASSERT_TRUE(NavMesh::Build(input));
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath({0, 0, 0}, {0, 0, 10}, NavMesh::AllAreas, path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
  // The first floor stops at z = 5, and the mesh is expected to stop about half a unit short of
  // that edge.
  EXPECT_NEAR(path.corners().back().z, 4.5f, 0.2f);
}

TEST_F(NavMeshBuildTest, AWideSceneBuildsOnCoarserCells) {
  NavMeshBuildInput input;
  input.AddBox(Matrix4x4::identity(), {0, -0.5f, 0}, {1200, 1, 1200});
  // The block covers x and z from -10 to 10, right across the straight line between the two ends.
  input.AddBox(Matrix4x4::identity(), {0, 5, 0}, {20, 10, 20});
  ASSERT_TRUE(NavMesh::Build(input));
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath({-30, 0, 0}, {30, 0, 0}, NavMesh::AllAreas, path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
  EXPECT_GE(path.corners().size(), 3u);  // around the block
}

TEST_F(NavMeshQueryTest, WithoutAMeshQueriesFindNothing) {
  NavMesh::Clear();
  EXPECT_FALSE(NavMesh::isBuilt());
  NavMeshHit hit;
  // The radius of 100 makes sure that the missing mesh, not the distance, is why nothing is found.
  EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 100, NavMesh::AllAreas));
  NavMeshPath path;
  EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {1, 0, 1}, NavMesh::AllAreas, path));
  EXPECT_TRUE(path.corners().empty());
}

TEST_F(NavMeshBuildTest, ABuildWithoutWalkableGeometryLeavesNoMeshAndSaysWhy) {
  NavMeshBuildInput steep;
  // The slab's broad faces lean 60 degrees from level, so the input has geometry but is expected
  // to yield no mesh.
  steep.AddBox(Matrix4x4::TRS({0, 0, 0}, Quaternion::Euler({60, 0, 0}), Vector3::one()),
               Vector3::zero(), {4, 0.2f, 4});
  EXPECT_FALSE(NavMesh::Build(steep));
  EXPECT_FALSE(NavMesh::isBuilt());
  EXPECT_TRUE(log().Contains("nav: no navigation mesh"));
}

}  // namespace
