#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "framework/GameDispatcher.h"
#include "framework/Handler.h"
#include "match/MatchFixture.h"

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

}  // namespace
