#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ContentDir.h"
#include "data/tables/PVPMapData.h"
#include "data/tables/WeaponData.h"
#include "data/tables/ZombieMapData.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/physics/Collider.h"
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

constexpr int kWorldLayer = 31;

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
  for (int row = 1; row < table.GetDataNum(); ++row) {
    names.push_back(table.GetMapName(std::to_string(row)));
  }
  return names;
}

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
    GameManager::SetNpcManagerFactory([](GameMode) { return std::shared_ptr<NpcManager>(); });
    engine::SceneManager::LoadScene(GetParam());
    Step();
  }
};

class MapSceneList : public GameTest {};

TEST_F(MapSceneList, EveryTeamMapHasAScene) {
  GameManager::SetNpcManagerFactory([](GameMode) { return std::shared_ptr<NpcManager>(); });
  const std::vector<std::string> names = PvpMapNames();
  EXPECT_GE(names.size(), 6u);
  for (const std::string& name : names) {
    EXPECT_NO_THROW(engine::SceneManager::LoadScene(name)) << name;
  }
}

TEST_P(MapScene, HasTheMatchObjectsOnce) {
  EXPECT_EQ(engine::FindObjectsOfType<LevelManager>().size(), 1u);
  EXPECT_EQ(engine::FindObjectsOfType<InitGame>().size(), 1u);
  EXPECT_EQ(engine::FindObjectsOfType<OrbObjectPool>().size(), 1u);
  EXPECT_GE(ChildrenOf("PVPPoint01").size(), 5u);
  EXPECT_GE(ChildrenOf("PVPPoint02").size(), 5u);
  EXPECT_GE(ChildrenOf("PathPoint").size(), 20u);
}

// Each map carries a copy of the shipped pool list; a stale copy leaves pools empty in matches.
TEST_P(MapScene, CarriesTheShippedPoolList) {
  std::ifstream file(std::string(FPS_CONTENT_DIR) + "/Resources/Pool/OrbObjectPool.json");
  const nlohmann::json shipped = nlohmann::json::parse(file)["components"][0];
  const auto pools = engine::FindObjectsOfType<OrbObjectPool>();
  ASSERT_EQ(pools.size(), 1u);
  EXPECT_EQ(pools.front()->poolTemplates, shipped["poolTemplates"].get<std::vector<std::string>>());
  EXPECT_EQ(pools.front()->poolSizes, shipped["poolSizes"].get<std::vector<int>>());
}

TEST_P(MapScene, HasASkyBehindEveryCameraAndASun) {
  const auto cameras = engine::Camera::allCameras();
  ASSERT_FALSE(cameras.empty());
  const Ref<engine::Camera> sky = cameras.front();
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
    if (object.GetComponent<InteractionItem>()) {
      EXPECT_TRUE(collider->isTrigger) << object.name;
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
  float minX = area.max().x, maxX = area.min().x, minZ = area.max().z, maxZ = area.min().z;
  for (const Ref<Transform>& point : ChildrenOf("PathPoint")) {
    minX = std::min(minX, point->position().x);
    maxX = std::max(maxX, point->position().x);
    minZ = std::min(minZ, point->position().z);
    maxZ = std::max(maxZ, point->position().z);
  }
  EXPECT_GE(maxX - minX, 0.6f * area.size().x);
  EXPECT_GE(maxZ - minZ, 0.6f * area.size().z);
}

TEST_P(MapScene, TheNavigationMeshJoinsEverySpawnAndPathPoint) {
  ASSERT_TRUE(engine::NavMesh::isBuilt());
  std::vector<Ref<Transform>> points = ChildrenOf("PVPPoint01");
  for (const char* group : {"PVPPoint02", "PathPoint"}) {
    const auto more = ChildrenOf(group);
    points.insert(points.end(), more.begin(), more.end());
  }
  const Vector3 start = points.front()->position();
  for (const Ref<Transform>& point : points) {
    const std::string name = point->parent()->gameObject().name + "/" + point->gameObject().name;
    engine::NavMeshHit hit;
    ASSERT_TRUE(engine::NavMesh::SamplePosition(point->position(), hit, 0.5f, 1)) << name;
    engine::NavMeshPath path;
    ASSERT_TRUE(engine::NavMesh::CalculatePath(start, point->position(), 1, path)) << name;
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
  ASSERT_FALSE(laid.empty());
  std::vector<bool> claimed(laid.size(), false);
  for (const char* group : {"PVPPoint01", "PVPPoint02"}) {
    for (const Ref<Transform>& spawn : ChildrenOf(group)) {
      std::size_t best = 0;
      for (std::size_t i = 1; i < laid.size(); ++i) {
        if ((laid[i]->position() - spawn->position()).sqrMagnitude() <
            (laid[best]->position() - spawn->position()).sqrMagnitude()) {
          best = i;
        }
      }
      claimed[best] = true;
    }
  }
  for (std::size_t i = 0; i < laid.size(); ++i) {
    const std::string& name = laid[i]->gameObject().name;
    EXPECT_NE(std::find(weapons.begin(), weapons.end(), name), weapons.end()) << name;
    EXPECT_TRUE(claimed[i]) << name << " is no spawn point's nearest";
    engine::NavMeshHit hit;
    EXPECT_TRUE(engine::NavMesh::SamplePosition(laid[i]->position(), hit, 0.5f, 1)) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(TeamMaps, MapScene, ::testing::ValuesIn(PvpMapNames()),
                         [](const auto& info) { return info.param; });

class ZombieMapScene : public MapScene {};

// The zombie mode spawns everyone at the path points and sends the humans between them.
TEST_P(ZombieMapScene, HasTheMatchObjectsAndAPathPointForEveryoneJoinedByTheMesh) {
  EXPECT_EQ(engine::FindObjectsOfType<LevelManager>().size(), 1u);
  EXPECT_EQ(engine::FindObjectsOfType<InitGame>().size(), 1u);
  EXPECT_EQ(engine::FindObjectsOfType<OrbObjectPool>().size(), 1u);
  const std::vector<Ref<Transform>> points = ChildrenOf("PathPoint");
  ASSERT_GE(points.size(), 10u) << "the player and nine bots";
  ASSERT_TRUE(engine::NavMesh::isBuilt());
  for (const Ref<Transform>& point : points) {
    engine::NavMeshPath path;
    ASSERT_TRUE(
        engine::NavMesh::CalculatePath(points.front()->position(), point->position(), 1, path));
    EXPECT_EQ(path.status(), engine::NavMeshPathStatus::PathComplete) << point->gameObject().name;
  }
}

INSTANTIATE_TEST_SUITE_P(ZombieMaps, ZombieMapScene, ::testing::ValuesIn(ZombieMapNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
