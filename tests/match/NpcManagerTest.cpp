#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/content/ResourceFolder.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "framework/GameDispatcher.h"
#include "framework/Handler.h"
#include "match/MatchFixture.h"
#include "npc/Npc.h"

namespace {

using engine::SceneObject;

class ModeManagerBase : public MatchTest {};

TEST_F(ModeManagerBase, AvoidPointsAreThePathPointChildrenInOrder) {
  auto path = SceneObject::Create("PathPoint");
  for (const char* name : {"B", "A", "C"}) {
    SceneObject::Create(name)->transform().SetParent(path->transform());
  }
  auto stub = NpcManager::Create<StubModeManager>();
  std::vector<std::string> names;
  for (const auto& point : stub->AvoidPointList) names.push_back(point->gameObject().name);
  EXPECT_EQ(names, (std::vector<std::string>{"B", "A", "C"}));
}

TEST_F(ModeManagerBase, ASceneWithoutPathPointLeavesNoAvoidPoints) {
  auto stub = NpcManager::Create<StubModeManager>();
  EXPECT_TRUE(stub->AvoidPointList.empty());
  EXPECT_TRUE(log().Contains("no PathPoint"));
}

TEST_F(ModeManagerBase, GameOverPutsOutTheMuzzleLightBeforeTheResultGoesOut) {
  auto& hooks = MatchHooks::Current();
  hooks.hideMuzzleLight = [this] { hookCalls.push_back("hideMuzzleLight"); };
  HxFramework::ECS::GameDispatcher::Instance().AddEventListener(
      0, HxFramework::Handler([this](const engine::Payload& p) {
        hookCalls.push_back(engine::PayloadCast<bool>(p) ? "GameOver(true)" : "GameOver(false)");
      }));
  auto stub = NpcManager::Create<StubModeManager>();
  stub->GameOver(false);
  EXPECT_EQ(hookCalls, (std::vector<std::string>{"hideMuzzleLight", "GameOver(false)"}));
  EXPECT_TRUE(stub->IsGameOver);
  EXPECT_FALSE(stub->IsWin());
}

TEST_F(ModeManagerBase, TestMapPointsGetBotsThatNoFrameStepDrives) {
  engine::ResourceFolder::SetRoot(tempDir());
  for (int i = 0; i < 3; ++i) {
    std::filesystem::create_directories(tempDir() / "Npc" / "Terrorist");
    std::ofstream(tempDir() / "Npc" / "Terrorist" / (std::to_string(i) + ".json"))
        << R"({"name": "Bot"})";
  }
  auto stub = NpcManager::Create<StubModeManager>();
  stub->Player = SceneObject::Create("FPS Player")->transform();
  auto first = SceneObject::Create("P1");
  first->transform().SetPosition({3, 0, 4});
  auto second = SceneObject::Create("P2");
  second->transform().SetPosition({-2, 0, 7});
  stub->TestMapPoint({first->transform(), second->transform()});
  const auto bots = engine::FindObjectsOfType<Npc>();
  ASSERT_EQ(bots.size(), 2u);
  EXPECT_EQ(bots[0]->transform().position(), engine::Vector3(3, 0, 4));
  EXPECT_EQ(bots[1]->transform().position(), engine::Vector3(-2, 0, 7));
  EXPECT_EQ(bots[0]->CurCamp(), NpcCamp::Terrorist);
  EXPECT_TRUE(stub->NpcList.empty());
}

}  // namespace
