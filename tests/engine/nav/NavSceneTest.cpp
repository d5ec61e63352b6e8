/*
 * Checks that the navigation mesh follows scene loading: a load replaces or drops the mesh, and
 * agents gain or lose their place with it. Most tests write a build.json and small scene files
 * into a temporary folder, point SceneFiles at it, load a scene and step once before looking at
 * the mesh. The order matters, because the folder and the files must be in place before the load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "NavArenaTest.h"
#include "engine/content/SceneFiles.h"
#include "engine/core/StaticState.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace {

class NavSceneTest : public NavArenaTest {};

TEST_F(NavSceneTest, ASceneWithoutCollidersDropsTheMeshAndItsAgents) {
  Ref<NavMeshAgent> agent = MakeAgent({0, 0, -15});
  // The agent must outlive both loads, since the same one is checked without a mesh and again with
  // a new one.
  DontDestroyOnLoad(agent->gameObject());
  ASSERT_TRUE(agent->isOnNavMesh());
  // Read before SetFolder, because the arena file still has to be copied from the old folder into
  // the new one.
  const std::filesystem::path shipped = SceneFiles::folder();
  SceneFiles::SetFolder(tempDir());
  std::ofstream(tempDir() / "build.json") << R"({"scenes": ["Bare", "TestArena"]})";
  std::ofstream(tempDir() / "Bare.json") << R"({"objects": [{"name": "Boot"}]})";
  std::filesystem::copy_file(shipped / "TestArena.json", tempDir() / "TestArena.json");
  SceneManager::LoadScene("Bare");
  Step();
  EXPECT_FALSE(NavMesh::isBuilt());
  EXPECT_FALSE(agent->isOnNavMesh());
  SceneManager::LoadScene("TestArena");
  Step();
  EXPECT_TRUE(NavMesh::isBuilt());
  EXPECT_TRUE(agent->isOnNavMesh());
}

TEST_F(NavSceneTest, AgentsOfANewSceneAreNotPlacedOnTheMeshOfTheSceneBefore) {
  SceneFiles::SetFolder(tempDir());
  std::ofstream(tempDir() / "build.json") << R"({"scenes": ["Floor", "Empty"]})";
  // The box is centred at y -0.5 and 1 high, so its top lies at 0, and it covers x and z from -10
  // to 10.
  std::ofstream(tempDir() / "Floor.json")
      << R"({"objects": [{"name": "Floor", "transform": {"position": [0, -0.5, 0]},)"
      << R"( "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]}]})";
  // The agent at (3, 1.5, 3) stands right over the previous scene's floor, so a mesh left behind
  // would be within easy reach of it.
  std::ofstream(tempDir() / "Empty.json")
      << R"({"objects": [{"name": "Npc", "transform": {"position": [3, 1.5, 3]},)"
      << R"( "components": [{"type": "NavMeshAgent"}]}]})";
  SceneManager::LoadScene("Floor");
  Step();
  ASSERT_TRUE(NavMesh::isBuilt());
  SceneManager::LoadScene("Empty");
  Step();
  Ref<SceneObject> npc = SceneObject::Find("Npc");
  ASSERT_TRUE(npc);
  EXPECT_FALSE(npc->GetComponent<NavMeshAgent>()->isOnNavMesh());
  // An exact comparison: even a small snap towards the old floor at y 0 would show.
  EXPECT_EQ(npc->transform().position(), Vector3(3, 1.5f, 3));
}

TEST_F(NavSceneTest, AResetDropsTheMeshAndLaterLoadsBuildAgain) {
  StaticState::ResetAll();
  EXPECT_FALSE(NavMesh::isBuilt());
  SceneFiles::Install();
  SceneManager::LoadScene("TestArena");
  Step();
  EXPECT_TRUE(NavMesh::isBuilt());
}

struct ColliderCase {
  const char* name;
  const char* components;  // of a 10 m floor, in the scene file
  bool walkable;
};

TEST_F(NavSceneTest, OnlyEnabledSolidSceneryIsWalkable) {
  // The walkable case comes first, so a mesh surviving from it would make the cases after it fail.
  const ColliderCase cases[] = {
      {"scenery", R"([{"type": "BoxCollider", "size": [10, 1, 10]}])", true},
      {"trigger", R"([{"type": "BoxCollider", "size": [10, 1, 10], "isTrigger": true}])", false},
      {"on a rigid body",
       R"([{"type": "BoxCollider", "size": [10, 1, 10]}, {"type": "Rigidbody", "isKinematic": true}])",
       false},
      {"disabled", R"([{"type": "BoxCollider", "size": [10, 1, 10], "enabled": false}])", false},
  };
  SceneFiles::SetFolder(tempDir());
  std::ofstream(tempDir() / "build.json") << R"({"scenes": ["Floor"]})";
  for (const ColliderCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Opening the stream truncates the file, so each round loads the same scene name with new
    // contents. The temporary stream closes at the end of the statement, before the load reads it.
    std::ofstream(tempDir() / "Floor.json")
        << R"({"objects": [{"name": "Floor", "transform": {"position": [0, -0.5, 0]}, )"
        << R"("components": )" << c.components << "}]}";
    SceneManager::LoadScene("Floor");
    Step();
    NavMeshHit hit;
    EXPECT_EQ(NavMesh::SamplePosition({0, 0, 0}, hit, 0.5f, 1), c.walkable);
  }
}

}  // namespace
