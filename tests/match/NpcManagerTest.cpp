/*
 * Tests the behaviour that mode managers inherit from NpcManager, using StubModeManager and a
 * subclass of it in place of a real mode. Each test builds the scene objects a manager looks for,
 * creates the manager, then calls its methods directly and checks its lists, flags and events. A
 * path has to stand in the scene before NpcManager::Create, because the avoid points are already
 * expected as soon as that call returns.
 */
#include <gtest/gtest.h>

#include <algorithm>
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
#include "player/body/FPSPlayer.h"
#include "player/weapons/WeaponBehavior.h"

namespace {

using engine::Ref;
using engine::SceneObject;

class ModeManagerBase : public MatchTest {};

TEST_F(ModeManagerBase, AvoidPointsAreThePathPointChildrenInOrder) {
  auto path = SceneObject::Create("PathPoint");
  // Neither alphabetical nor reversed, so a manager that sorted the points would fail.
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
  auto body = SceneObject::Create("FPS Player");
  auto player = body->AddComponent<FPSPlayer>();
  auto weapon = SceneObject::Create("Gun")->AddComponent<WeaponBehavior>();
  weapon->muzzleLightObj = SceneObject::Create("MuzzleLight");
  player->WeaponBehaviorComponent = weapon;
  // The listener notes the light at the moment the result arrives, which proves the order of the
  // two; a check after GameOver returned could not tell which came first.
  HxFramework::ECS::GameDispatcher::Instance().AddEventListener(
      0, HxFramework::Handler([this, weapon](const engine::Payload& p) {
        hookCalls.push_back(weapon->muzzleLightObj->activeSelf() ? "light on" : "light off");
        hookCalls.push_back(engine::PayloadCast<bool>(p) ? "GameOver(true)" : "GameOver(false)");
      }));
  auto stub = NpcManager::Create<StubModeManager>();
  stub->GameOver(false);
  EXPECT_EQ(hookCalls, (std::vector<std::string>{"light off", "GameOver(false)"}));
  EXPECT_TRUE(stub->IsGameOver);
  EXPECT_FALSE(stub->IsWin());
}

TEST_F(ModeManagerBase, GameOverWithoutAMuzzleLightStillEndsTheMatch) {
  // The weapon's muzzleLightObj is left unset, so GameOver has to get past the empty reference and
  // still set its flags.
  SceneObject::Create("FPS Player")->AddComponent<FPSPlayer>()->WeaponBehaviorComponent =
      SceneObject::Create("Knife")->AddComponent<WeaponBehavior>();
  auto stub = NpcManager::Create<StubModeManager>();
  stub->GameOver(true);
  EXPECT_TRUE(stub->IsGameOver);
  EXPECT_TRUE(stub->IsWin());
}

// Takes the NPCs named as dead off the list as it visits them, like a mode after a death.
class CleaningManager : public StubModeManager {
 public:
  std::vector<std::string> dead;
  std::vector<std::string> visited;

  void FrameFunAction(const engine::Ref<Npc>& npc) override {
    const std::string name = npc->gameObject().name;
    visited.push_back(name);
    if (std::find(dead.begin(), dead.end(), name) == dead.end()) return;
    // Erasing shifts the later entries down by one, so FrameFun has to walk from the back. With N2
    // erased at index 2, N3 moves into that slot but has already been visited; a forward walk
    // would skip it.
    NpcList.erase(std::find(NpcList.begin(), NpcList.end(), npc));
    engine::Destroy(Ref<SceneObject>(npc->gameObject()));
  }
};

TEST_F(ModeManagerBase, NpcsDyingInOneFrameStepAreAllRemovedAndTheRestSteppedOnce) {
  auto manager = NpcManager::Create<CleaningManager>();
  for (const char* name : {"N0", "N1", "N2", "N3"}) {
    engine::Ref<Npc> npc = SceneObject::Create(name)->AddComponent<Npc>();
    npc->Init(name, &manager->AvoidPointList, nullptr, NpcCamp::Police, 100, 1.0f, false, false,
              0.0f);
    manager->NpcList.push_back(npc);
  }
  manager->dead = {"N1", "N2"};
  manager->FrameFun();
  // Each name appears once, and N0 is still reached after two removals.
  EXPECT_EQ(manager->visited, (std::vector<std::string>{"N3", "N2", "N1", "N0"}));
  ASSERT_EQ(manager->NpcList.size(), 2u);
  EXPECT_EQ(manager->NpcList[0]->gameObject().name, "N0");
  EXPECT_EQ(manager->NpcList[1]->gameObject().name, "N3");
  // Destroyed objects are counted only after a further frame, so the scene is searched after this
  // step.
  Step();
  EXPECT_EQ(engine::FindObjectsOfType<Npc>().size(), 2u);
}

TEST_F(ModeManagerBase, GameOverStopsEveryNpc) {
  auto manager = NpcManager::Create<StubModeManager>();
  // Two bots, so that stopping just the first one would fail.
  for (const char* name : {"N0", "N1"}) {
    engine::Ref<Npc> npc = SceneObject::Create(name)->AddComponent<Npc>();
    npc->Init(name, &manager->AvoidPointList, nullptr, NpcCamp::Terrorist, 100, 1.0f, false, true,
              0.0f);
    manager->NpcList.push_back(npc);
  }
  manager->GameOver(true);
  for (const auto& npc : manager->NpcList) EXPECT_TRUE(npc->IsGameOver());
}

TEST_F(ModeManagerBase, TestMapPointsGetBotsThatNoFrameStepDrives) {
  engine::ResourceFolder::SetRoot(tempDir());
  // Writes the bot templates 0.json to 2.json under the temporary root, so the test does not
  // depend on shipped content.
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
  // The bots are compared by index, so they must be found in the order of the points passed in.
  EXPECT_EQ(bots[0]->transform().position(), engine::Vector3(3, 0, 4));
  EXPECT_EQ(bots[1]->transform().position(), engine::Vector3(-2, 0, 7));
  EXPECT_EQ(bots[0]->CurCamp(), NpcCamp::Terrorist);
  // FrameFun walks NpcList, so a bot that is not on it gets no frame step from the manager.
  EXPECT_TRUE(stub->NpcList.empty());
}

}  // namespace
