#include <gtest/gtest.h>

#include <ContentDir.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavWorld.h"
#include "engine/scene/SceneManager.h"
#include "support/GameTest.h"

namespace {

std::vector<std::string> ShippedScenes() {
  std::ifstream file(std::filesystem::path(FPS_CONTENT_DIR) / "Scenes" / "build.json");
  return nlohmann::json::parse(file).at("scenes").get<std::vector<std::string>>();
}

// Each scene on a fresh runtime, as the bake tool loads it: a scene that loads another would
// otherwise decide which one the next check sees.
class ShippedNavMeshes : public GameTest, public ::testing::WithParamInterface<std::string> {};

// A stale file is no error at run time, only a slow load: this is where it is caught.
TEST_P(ShippedNavMeshes, AWalkableSceneLoadsTheMeshBakedFromItsCurrentGeometry) {
  const std::string& name = GetParam();
  engine::SceneManager::LoadScene(name);
  Step();
  const bool baked = std::filesystem::exists(engine::NavWorld::BakeFile(name));
  if (engine::NavMesh::isBuilt()) {
    EXPECT_TRUE(baked) << "run scripts/bake_nav";
    EXPECT_FALSE(log().Contains("nav: " + name + ":")) << "run scripts/bake_nav";
  } else {
    EXPECT_FALSE(baked) << "a scene without walkable geometry keeps a baked mesh";
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, ShippedNavMeshes, ::testing::ValuesIn(ShippedScenes()),
                         [](const auto& info) { return info.param; });

}  // namespace
