#include <gtest/gtest.h>

#include <set>

#include "engine/core/Matrix4x4.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavWorld.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// A 240-unit square, five tiles a side (borders at x, z = -72, -24, 24, 72). A 2-unit gap at
// x -73 to -71 cuts off a western strip, crossed only by a jump link at z = -100. East of the gap
// a wall runs along z = 0 with a single doorway 1.6 units wide at x = 100: at the small maps' cell
// size an agent fits through it; on cells coarse enough to hold the square in one tile it would
// not.
class NavTiledMeshTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    const Matrix4x4 world = Matrix4x4::identity();
    NavMeshBuildInput input;
    input.AddBox(world, {-96.5f, -0.5f, 0}, {47, 1, 240});
    input.AddBox(world, {24.5f, -0.5f, 0}, {191, 1, 240});
    input.AddBox(world, {14.1f, 1.5f, 0}, {170.2f, 3, 1});
    input.AddBox(world, {110.4f, 1.5f, 0}, {19.2f, 3, 1});
    input.AddLink({{-73.5f, 0, -100}, {-70.5f, 0, -100}, true, NavMesh::WalkableArea});
    ASSERT_TRUE(NavMesh::Build(input));
  }

  static float Length(const NavMeshPath& path) {
    float total = 0;
    for (size_t i = 1; i < path.corners().size(); ++i)
      total += Vector3::Distance(path.corners()[i - 1], path.corners()[i]);
    return total;
  }
};

TEST_F(NavTiledMeshTest, TheMeshIsTiledAtTheSmallMapsCellSize) {
  const dtNavMesh* mesh = NavWorld::Get().mesh();
  ASSERT_NE(mesh, nullptr);
  std::set<std::pair<int, int>> tiles;
  for (int i = 0; i < mesh->getMaxTiles(); ++i) {
    const dtMeshTile* tile = mesh->getTile(i);
    if (!tile->header) continue;
    tiles.insert({tile->header->x, tile->header->y});
    // The bounding tree is quantised at one step per cell.
    EXPECT_FLOAT_EQ(1.0f / tile->header->bvQuantFactor, 0.25f);
  }
  EXPECT_EQ(tiles.size(), 25u);
}

struct CrossingCase {
  const char* name;
  Vector3 from, to;
  float minLength;  // the detour makes it at least this long
  Vector3 via;      // a corner the path must turn at, within a unit
};

TEST_F(NavTiledMeshTest, PathsCrossTileBordersThroughTheDoorwayAndOverTheLink) {
  const CrossingCase cases[] = {
      {"through the doorway", {50, 0, -100}, {50, 0, 100}, 2 * 111, {100, 0, 0}},
      {"over the link", {-100, 0, -100}, {0, 0, -100}, 100, {-73.5f, 0, -100}},
      {"down the strip, then over the link", {-100, 0, 100}, {0, 0, -100}, 270, {-70.5f, 0, -100}},
  };
  for (const CrossingCase& c : cases) {
    SCOPED_TRACE(c.name);
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(c.from, c.to, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    EXPECT_GE(Length(path), c.minLength);
    EXPECT_LT(Length(path), c.minLength * 1.2f);
    bool turned = false;
    for (const Vector3& corner : path.corners())
      turned = turned || Vector3::Distance(corner, c.via) < 1.0f;
    EXPECT_TRUE(turned);
    EXPECT_LT(Vector3::Distance(path.corners().back(), c.to), 0.3f);
  }
}

TEST_F(NavTiledMeshTest, AnAgentWalksOverTileBordersAndTheLinkToItsDestination) {
  Ref<SceneObject> object = SceneObject::Create("Agent");
  object->transform().SetPosition({-90, 0, -100});
  Ref<NavMeshAgent> agent = object->AddComponent<NavMeshAgent>();
  agent->speed = 10;
  ASSERT_TRUE(agent->SetDestination({-30, 0, -100}));
  bool crossedLink = false;
  for (int frame = 0; frame < 60 * 12 && agent->remainingDistance() > 0.05f; ++frame) {
    Step();
    crossedLink = crossedLink || agent->isOnOffMeshLink();
  }
  EXPECT_TRUE(crossedLink);
  EXPECT_LT(Vector3::Distance(object->transform().position(), {-30, 0, -100}), 0.1f);
}

}  // namespace
