/*
 * Loads the team, zombie and battle-royale map scenes and checks that each holds the objects,
 * points, layers and navigation mesh that the modes build on. The map tables supply the names, and
 * each name becomes a case whose SetUp loads the scene with no mode manager and steps one frame.
 * Point groups are found by their parent's name, and the first point of a list often serves as the
 * start for path checks to the rest. Physics rays look only at the world layer, so the rule that
 * solid geometry sits there carries the ground and roof checks too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ContentDir.h"
#include "data/tables/PVPMapData.h"
#include "data/tables/VORXMapData.h"
#include "data/tables/WeaponData.h"
#include "data/tables/ZombieMapData.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "framework/ecs/InitGame.h"
#include "match/GameManager.h"
#include "match/InteractionItem.h"
#include "match/LevelManager.h"
#include "player/projectiles/OrbObjectPool.h"
#include "support/GameTest.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

// A layer index: compared directly with layer(), and shifted into a bit mask for the ray casts.
constexpr int kWorldLayer = 31;

// Gives one name per table row, in table order. The names become test name suffixes, so gtest
// needs them to be unique.
std::vector<std::string> PvpMapNames() {
  const PVPMapData table;
  std::vector<std::string> names;
  for (int row = 0; row < table.GetDataNum(); ++row) {
    names.push_back(table.GetMapName(std::to_string(row)));
  }
  return names;
}

// The zombie list's scenes: every row but "Random", which draws one of them.
std::vector<std::string> ZombieMapNames() {
  const ZombieMapData table;
  std::vector<std::string> names;
  // Starts at 1 because "Random" is left out by its position, not by its name: it has to stay the
  // first row.
  for (int row = 1; row < table.GetDataNum(); ++row) {
    names.push_back(table.GetMapName(std::to_string(row)));
  }
  return names;
}

// Carries a map's name together with the side of its square ground, which the tests hold against
// the ground collider's bounds.
struct RoyaleMap {
  std::string name;
  float across;
};

// The battle-royale maps and their widths in metres.
std::vector<RoyaleMap> RoyaleMaps() {
  const VORXMapData table;
  // The widths are kept here and matched by name, so a new row in the table needs an entry in this
  // list too.
  const std::vector<RoyaleMap> sizes = {
      {"CityCenter", 245}, {"CityPark", 425}, {"Bridge", 465}, {"OilStorage", 460}};
  std::vector<RoyaleMap> maps;
  for (int row = 0; row < table.GetDataNum(); ++row) {
    const std::string& name = table.GetMapName(std::to_string(row));
    for (const RoyaleMap& map : sizes)
      if (map.name == name) maps.push_back(map);
  }
  // A row without a width is dropped by the loop above, and the counts then differ: five rows
  // against these four widths would give 4.
  EXPECT_EQ(maps.size(), static_cast<std::size_t>(table.GetDataNum()));
  return maps;
}

// Lists direct children only, in index order. A missing parent looks the same as a parent without
// children, so callers check the size where it matters.
std::vector<Ref<Transform>> ChildrenOf(const std::string& name) {
  std::vector<Ref<Transform>> children;
  const Ref<SceneObject> parent = SceneObject::Find(name);
  if (!parent) return children;
  for (int i = 0; i < parent->transform().childCount(); ++i) {
    children.push_back(parent->transform().GetChild(i));
  }
  return children;
}

// Loads a map scene as a match would, but with no mode manager, so only the map's own objects
// stand in it.
class MapScene : public GameTest, public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The factory is set before the scene loads, because the scene's own level manager could
    // otherwise start a match with bots in it.
    GameManager::SetNpcManagerFactory([](GameMode) { return std::shared_ptr<NpcManager>(); });
    engine::SceneManager::LoadScene(GetParam());
    Step();
  }
};

// Takes no parameter, since its test goes through all the team maps within one case.
class MapSceneList : public GameTest {};

TEST_F(MapSceneList, EveryTeamMapHasAScene) {
  GameManager::SetNpcManagerFactory([](GameMode) { return std::shared_ptr<NpcManager>(); });
  const std::vector<std::string> names = PvpMapNames();
  // A table that lost rows would only produce fewer MapScene cases, all passing; this lower bound
  // makes the loss show.
  EXPECT_GE(names.size(), 6u);
  for (const std::string& name : names) {
    // An EXPECT, so one scene that fails to load does not hide the state of those after it.
    EXPECT_NO_THROW(engine::SceneManager::LoadScene(name)) << name;
  }
}

TEST_P(MapScene, HasTheMatchObjectsOnce) {
  EXPECT_EQ(engine::FindObjectsOfType<LevelManager>().size(), 1u);
  EXPECT_EQ(engine::FindObjectsOfType<InitGame>().size(), 1u);
  EXPECT_EQ(engine::FindObjectsOfType<OrbObjectPool>().size(), 1u);
  // Five spawn points for each camp, as a lower bound: a map may have more.
  EXPECT_GE(ChildrenOf("PVPPoint01").size(), 5u);
  EXPECT_GE(ChildrenOf("PVPPoint02").size(), 5u);
  EXPECT_GE(ChildrenOf("PathPoint").size(), 20u);
}

// Each map carries a copy of the shipped pool list; a stale copy leaves pools empty in matches.
TEST_P(MapScene, CarriesTheShippedPoolList) {
  std::ifstream file(std::string(FPS_CONTENT_DIR) + "/Resources/Pool/OrbObjectPool.json");
  // The pool is the first component of the shipped object, so its place in that file matters.
  const nlohmann::json shipped = nlohmann::json::parse(file)["components"][0];
  const auto pools = engine::FindObjectsOfType<OrbObjectPool>();
  // Asserted before front() is used, which needs a pool to be there.
  ASSERT_EQ(pools.size(), 1u);
  // Vector equality compares order as well as content, so the same templates in another order also
  // count as stale.
  EXPECT_EQ(pools.front()->poolTemplates, shipped["poolTemplates"].get<std::vector<std::string>>());
  EXPECT_EQ(pools.front()->poolSizes, shipped["poolSizes"].get<std::vector<int>>());
}

TEST_P(MapScene, HasASkyBehindEveryCameraAndASun) {
  const auto cameras = engine::Camera::allCameras();
  ASSERT_FALSE(cameras.empty());
  // The sky camera is expected to come first in the list of all cameras; the checks below would
  // fail on another one.
  const Ref<engine::Camera> sky = cameras.front();
  // An empty mask selects no layer, so this camera draws no objects of its own.
  EXPECT_EQ(sky->cullingMask, 0) << "the sky camera only clears";
  EXPECT_FALSE(sky->CompareTag("MainCamera"));
  const auto lights = engine::FindObjectsOfType<engine::Light>();
  EXPECT_TRUE(std::any_of(lights.begin(), lights.end(), [](const Ref<engine::Light>& light) {
    return light->type == engine::LightType::Directional;
  }));
}

TEST_P(MapScene, SolidGeometryIsOnTheWorldLayerAndDoorsAreOpenTriggersOffIt) {
  for (const Ref<engine::Collider>& collider : engine::FindObjectsOfType<engine::Collider>()) {
    const SceneObject& object = collider->gameObject();
    // An InteractionItem on the same object decides which rules apply. Any other collider counts
    // as solid, so a trigger volume without that component fails in the other branch.
    if (object.GetComponent<InteractionItem>()) {
      EXPECT_TRUE(collider->isTrigger) << object.name;
      // Rays and sight lines test the world layer, so a door on it would block them even when it
      // stands open.
      EXPECT_NE(object.layer(), kWorldLayer) << object.name << " would stop shots and sight";
      EXPECT_TRUE(object.transform().Find("Tips")) << object.name;
      EXPECT_TRUE(object.GetComponent<engine::Animator>()) << object.name;
    } else {
      EXPECT_FALSE(collider->isTrigger) << object.name;
      EXPECT_EQ(object.layer(), kWorldLayer) << object.name;
    }
  }
}

TEST_P(MapScene, PathPointsSpreadOverTheMap) {
  const Ref<SceneObject> ground = SceneObject::Find("Ground");
  ASSERT_TRUE(ground);
  const engine::Bounds area = ground->GetComponent<engine::Collider>()->bounds();
  // Each minimum starts at the far edge and each maximum at the near one, so the first point on
  // the ground replaces them. With x from -50 to 50 and no points, the spread would be 50 to -50,
  // or -100, and fail.
  float minX = area.max().x, maxX = area.min().x, minZ = area.max().z, maxZ = area.min().z;
  for (const Ref<Transform>& point : ChildrenOf("PathPoint")) {
    minX = std::min(minX, point->position().x);
    maxX = std::max(maxX, point->position().x);
    minZ = std::min(minZ, point->position().z);
    maxZ = std::max(maxZ, point->position().z);
  }
  // On a ground 100 wide, points from x = -30 to 35 spread over 65 and pass, as 60 is needed.
  EXPECT_GE(maxX - minX, 0.6f * area.size().x);
  EXPECT_GE(maxZ - minZ, 0.6f * area.size().z);
}

TEST_P(MapScene, TheNavigationMeshJoinsEverySpawnAndPathPoint) {
  ASSERT_TRUE(engine::NavMesh::isBuilt());
  // Puts both camps' spawn points and the path points into one list, so that a single start is
  // tested against all three groups.
  std::vector<Ref<Transform>> points = ChildrenOf("PVPPoint01");
  for (const char* group : {"PVPPoint02", "PathPoint"}) {
    const auto more = ChildrenOf(group);
    points.insert(points.end(), more.begin(), more.end());
  }
  const Vector3 start = points.front()->position();
  for (const Ref<Transform>& point : points) {
    // The parent's name goes in front because the groups are mixed here and a child's name alone
    // would not tell which group failed.
    const std::string name = point->parent()->gameObject().name + "/" + point->gameObject().name;
    engine::NavMeshHit hit;
    // The point itself must lie within 0.5 of the mesh; otherwise a path could be judged from a
    // spot well away from it.
    ASSERT_TRUE(engine::NavMesh::SamplePosition(point->position(), hit, 0.5f, 1)) << name;
    engine::NavMeshPath path;
    ASSERT_TRUE(engine::NavMesh::CalculatePath(start, point->position(), 1, path)) << name;
    // Checked apart from the call's result, because a path can be found and still end short of its
    // goal.
    EXPECT_EQ(path.status(), engine::NavMeshPathStatus::PathComplete) << name;
  }
}

// Annihilation lays a gun of the weapon table at every weapon point, and sends each bot to the one
// nearest its spawn point: a point nearest to no spawn would lie there for nobody.
TEST_P(MapScene, EveryLaidWeaponIsAWeaponOfTheTableAndSomeSpawnsNearest) {
  const WeaponData table;
  std::vector<std::string> weapons;
  for (int row = 0; row < table.GetDataNum(); ++row) {
    weapons.push_back(table.GetName(std::to_string(row)));
  }
  const std::vector<Ref<Transform>> laid = ChildrenOf("WeaponPoint");
  // The search below starts from index 0, so it needs at least one laid weapon.
  ASSERT_FALSE(laid.empty());
  std::vector<bool> claimed(laid.size(), false);
  for (const char* group : {"PVPPoint01", "PVPPoint02"}) {
    for (const Ref<Transform>& spawn : ChildrenOf(group)) {
      std::size_t best = 0;
      for (std::size_t i = 1; i < laid.size(); ++i) {
        // Squared distances order the same way as real ones and spare the root. The strict
        // comparison keeps the earlier point on a tie: for 25, 9 and 9 the result is index 1.
        if ((laid[i]->position() - spawn->position()).sqrMagnitude() <
            (laid[best]->position() - spawn->position()).sqrMagnitude()) {
          best = i;
        }
      }
      // Several spawns may claim the same weapon, but each claims just one, so a map with more
      // weapon points than spawn points cannot pass.
      claimed[best] = true;
    }
  }
  for (std::size_t i = 0; i < laid.size(); ++i) {
    const std::string& name = laid[i]->gameObject().name;
    // The object's name is the link to the table: a weapon point has to be named exactly like a
    // weapon row.
    EXPECT_NE(std::find(weapons.begin(), weapons.end(), name), weapons.end()) << name;
    EXPECT_TRUE(claimed[i]) << name << " is no spawn point's nearest";
    engine::NavMeshHit hit;
    EXPECT_TRUE(engine::NavMesh::SamplePosition(laid[i]->position(), hit, 0.5f, 1)) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(TeamMaps, MapScene, ::testing::ValuesIn(PvpMapNames()),
                         [](const auto& info) { return info.param; });

// Reuses the loading of MapScene but not its tests: gtest binds a TEST_P to the suite it names, so
// zombie maps need no camp spawns or weapon points.
class ZombieMapScene : public MapScene {};

// The zombie mode spawns everyone at the path points and sends the humans between them.
TEST_P(ZombieMapScene, HasTheMatchObjectsAndAPathPointForEveryoneJoinedByTheMesh) {
  EXPECT_EQ(engine::FindObjectsOfType<LevelManager>().size(), 1u);
  EXPECT_EQ(engine::FindObjectsOfType<InitGame>().size(), 1u);
  EXPECT_EQ(engine::FindObjectsOfType<OrbObjectPool>().size(), 1u);
  const std::vector<Ref<Transform>> points = ChildrenOf("PathPoint");
  // Also guards the use of front() in the loop below.
  ASSERT_GE(points.size(), 10u) << "the player and nine bots";
  ASSERT_TRUE(engine::NavMesh::isBuilt());
  for (const Ref<Transform>& point : points) {
    engine::NavMeshPath path;
    ASSERT_TRUE(
        engine::NavMesh::CalculatePath(points.front()->position(), point->position(), 1, path));
    EXPECT_EQ(path.status(), engine::NavMeshPathStatus::PathComplete) << point->gameObject().name;
  }
}

// Loads like MapScene, but needs a base of its own because its parameter carries the width along
// with the name.
class RoyaleMapScene : public GameTest, public ::testing::WithParamInterface<RoyaleMap> {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    GameManager::SetNpcManagerFactory([](GameMode) { return std::shared_ptr<NpcManager>(); });
    engine::SceneManager::LoadScene(GetParam().name);
    Step();
  }
};

// The plane and the circle assume a square map of its size round the origin, whose every landing
// point every flight passes within its 60 s at 10 m/s, over ground the loot's ray reaches.
TEST_P(RoyaleMapScene, IsCentredAndEveryFlightPassesEveryLandingPointOverReachableGround) {
  EXPECT_EQ(engine::FindObjectsOfType<LevelManager>().size(), 1u);
  EXPECT_EQ(engine::FindObjectsOfType<InitGame>().size(), 1u);
  const Ref<SceneObject> ground = SceneObject::Find("Ground");
  ASSERT_TRUE(ground);
  // The loot and roof rays see this layer alone, so ground on another layer would be missed by all
  // of them.
  EXPECT_EQ(ground->layer(), kWorldLayer);
  const engine::Bounds area = ground->GetComponent<engine::Collider>()->bounds();
  // CityCenter, at 245 across and centred, has to reach from -122.5 to 122.5 on both axes.
  EXPECT_NEAR(area.size().x, GetParam().across, 0.01f);
  EXPECT_NEAR(area.size().z, GetParam().across, 0.01f);
  EXPECT_NEAR(area.center.x, 0.0f, 0.01f);
  EXPECT_NEAR(area.center.z, 0.0f, 0.01f);
  const std::vector<Ref<Transform>> points = ChildrenOf("PathPoint");
  ASSERT_GE(points.size(), 20u) << "nineteen bots and the player";
  const std::vector<Ref<Transform>> flights = ChildrenOf("PlanePoint");
  ASSERT_FALSE(flights.empty());
  // The extent starts at the origin, which the checks above have placed at the centre of the
  // ground.
  float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
  for (const Ref<Transform>& point : points) {
    const Vector3 at = point->position();
    minX = std::min(minX, at.x);
    maxX = std::max(maxX, at.x);
    minZ = std::min(minZ, at.z);
    maxZ = std::max(maxZ, at.z);
    for (const Ref<Transform>& flight : flights) {
      // The projection on the flight's direction is how far the plane has flown when the point
      // lies abeam; distance to the side does not count. A flight from x = -300 along +x passes a
      // point at x = 200 after 500, within the 600 it covers.
      const float along = Vector3::Dot(flight->forward(), at - flight->position());
      EXPECT_LE(along, 600.0f) << point->gameObject().name << " from " << flight->gameObject().name;
    }
    engine::RaycastHit hit;
    // The ray starts 2 above and 2 to the side of the point and is 3 long, so it finds ground down
    // to 1 below the point's height: for a point at y = 0, from 2 to -1.
    EXPECT_TRUE(engine::Physics::Raycast(at + Vector3(0, 2, 2), Vector3::down(), hit, 3.0f,
                                         1 << kWorldLayer))
        << point->gameObject().name << " has no ground for its loot";
  }
  // For CityCenter this asks for 0.6 * 245 = 147 between the outermost points on each axis.
  EXPECT_GE(maxX - minX, 0.6f * GetParam().across);
  EXPECT_GE(maxZ - minZ, 0.6f * GetParam().across);
}

TEST_P(RoyaleMapScene, TheNavigationMeshJoinsEveryLandingPoint) {
  ASSERT_TRUE(engine::NavMesh::isBuilt());
  const std::vector<Ref<Transform>> points = ChildrenOf("PathPoint");
  ASSERT_FALSE(points.empty());
  for (const Ref<Transform>& point : points) {
    engine::NavMeshPath path;
    // Every path starts at the first landing point, so one complete path to each of the others
    // shows that all are connected.
    ASSERT_TRUE(
        engine::NavMesh::CalculatePath(points.front()->position(), point->position(), 1, path));
    EXPECT_EQ(path.status(), engine::NavMeshPathStatus::PathComplete) << point->gameObject().name;
  }
}

// Buildings have upper floors with landing points of their own: open to the sky for the drop,
// floor under the loot on every side, and a path up from the ground that ends on that floor
// rather than under it.
TEST_P(RoyaleMapScene, UpperFloorsAreLandedOnLootedAndWalkedUpTo) {
  const std::vector<Ref<Transform>> points = ChildrenOf("PathPoint");
  const auto onGround = std::find_if(
      points.begin(), points.end(), [](const Ref<Transform>& p) { return p->position().y < 0.5f; });
  // Without a point near the ground there is no start for the paths, and the iterator must not be
  // dereferenced.
  ASSERT_NE(onGround, points.end());
  const Vector3 ground = (*onGround)->position();
  int upstairs = 0;
  for (const Ref<Transform>& point : points) {
    const Vector3 at = point->position();
    // Landing points lower than 2 count as ground level and are left to the other tests.
    if (at.y < 2.0f) continue;
    ++upstairs;
    const std::string name = point->gameObject().name;
    engine::RaycastHit hit;
    // Cast from 100 above, the ray meets the topmost surface first. For a point at y = 4 under a
    // roof at 7 it stops at 7, which is 3 off and fails the check below.
    ASSERT_TRUE(engine::Physics::Raycast(at + Vector3(0, 100, 0), Vector3::down(), hit, 200.0f,
                                         1 << kWorldLayer))
        << name;
    EXPECT_NEAR(hit.point.y, at.y, 0.05f) << name << " is roofed over";
    for (const Vector3 side :
         {Vector3(0, 0, 2), Vector3(0, 0, -2), Vector3(2, 0, 0), Vector3(-2, 0, 0)}) {
      // Starting 2 above and reaching 1 below the floor, this ray finds nothing where the floor
      // ends less than 2 from the point and the next surface is further down.
      ASSERT_TRUE(engine::Physics::Raycast(at + side + Vector3(0, 2, 0), Vector3::down(), hit, 3.0f,
                                           1 << kWorldLayer))
          << name << " has no floor for its loot";
      EXPECT_NEAR(hit.point.y, at.y, 0.05f) << name;
    }
    engine::NavMeshPath path;
    ASSERT_TRUE(engine::NavMesh::CalculatePath(ground, at, 1, path)) << name;
    EXPECT_EQ(path.status(), engine::NavMeshPathStatus::PathComplete) << name;
    // back() needs at least one corner.
    ASSERT_FALSE(path.corners().empty()) << name;
    // The path's end may settle on a lower floor and still count as complete, so its height is
    // compared: an end at y = 0 for a point at y = 4 is 4 off, far beyond the 0.3 allowed.
    EXPECT_NEAR(path.corners().back().y, at.y, 0.3f) << name << " is reached from below only";
  }
  // The loop skips low points, so a map without upper floors would pass it untested; the count
  // rules that out.
  EXPECT_GE(upstairs, 10) << "upper floors across the map";
}

// The parameter is a struct, so the test name is taken from its name field.
INSTANTIATE_TEST_SUITE_P(RoyaleMaps, RoyaleMapScene, ::testing::ValuesIn(RoyaleMaps()),
                         [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(ZombieMaps, ZombieMapScene, ::testing::ValuesIn(ZombieMapNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
