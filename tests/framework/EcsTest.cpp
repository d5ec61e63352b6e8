/*
 * Runs the match-root layer from start to finish: adding a root component clears the game
 * dispatcher and registers its systems, and a dispatched key then reaches the system whose label
 * has the same number. Systems and services write what reached them into static vectors, because
 * the managers create them and the tests hold no handle to them. The fixture empties those vectors
 * before each test, and each match test then dispatches messages or steps frames before it reads
 * the outcome. The last tests use the game's own root and the start component that loads the root
 * templates from the resource folder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/ResourceFolder.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/ObjectRegistry.h"
#include "framework/GameDispatcher.h"
#include "framework/ecs/HxGameApplication.h"
#include "framework/ecs/HxGameApplicationBase.h"
#include "framework/ecs/InitGame.h"
#include "framework/ecs/ServiceBase.h"
#include "framework/ecs/ServiceManagerBase.h"
#include "framework/ecs/SystemBase.h"
#include "framework/ecs/SystemManagerBase.h"
#include "support/GameTest.h"

using engine::Payload;
using engine::Ref;
using engine::SceneObject;
using HxFramework::Handler;
using HxFramework::ECS::GameDispatcher;
using namespace HxFramework::ECS;

namespace {

// The numbers double as dispatcher keys: the tests dispatch 0 and 1 and expect the system with
// that label to answer.
enum class TestSystemEnum { GameOver = 0, KillRecord = 1 };

class WinSystem : public SystemBase<TestSystemEnum> {
 public:
  // Static, so it outlives the system and its match. SetUp has to clear it or one test would see
  // the results of another.
  inline static std::vector<bool> results;
  TestSystemEnum Label() const override { return label_; }
  void SetLabel(TestSystemEnum label) override { label_ = label; }
  // Key 0 must therefore carry a bool, as in Dispatch(0, true).
  void SystemHandler(const Payload& p) override { results.push_back(engine::PayloadCast<bool>(p)); }

 private:
  TestSystemEnum label_ = TestSystemEnum::GameOver;
};

class KillSystem : public SystemBase<TestSystemEnum> {
 public:
  inline static std::vector<std::string> killers;
  // Replaces the GameOver default of label_. Without this call both systems would carry label 0.
  KillSystem() { SetLabel(TestSystemEnum::KillRecord); }
  TestSystemEnum Label() const override { return label_; }
  void SetLabel(TestSystemEnum label) override { label_ = label; }
  void SystemHandler(const Payload& p) override {
    // The message is a list of payloads, so it takes two casts: first to the vector, then its
    // first element to a string. {"Bot01", "Player", false} stores "Bot01". The sender must put at
    // least one element in the list, with a string in front.
    killers.push_back(
        engine::PayloadCast<std::string>(engine::PayloadCast<std::vector<Payload>>(p)[0]));
  }

 private:
  TestSystemEnum label_ = TestSystemEnum::GameOver;
};

class TestSystemManager : public SystemManagerBase {
 public:
  void Init() override {
    AddSystem(std::make_shared<WinSystem>());
    AddSystem(std::make_shared<KillSystem>());
  }
};

class CountingService : public ServiceBase {
 public:
  // The log is borrowed, not owned, so it must outlive the service. The static log of
  // TestServiceManager does.
  CountingService(std::string name, std::vector<std::string>* log)
      : name_(std::move(name)), log_(log) {}
  // The suffix keeps the set-up call apart from the bare name that Execute writes, so one log
  // shows the order of both phases.
  void Init() override { log_->push_back(name_ + ".Init"); }
  void Execute() override { log_->push_back(name_); }

 private:
  std::string name_;
  std::vector<std::string>* log_;
};

class TestServiceManager : public ServiceManagerBase {
 public:
  inline static std::vector<std::string> log;
  void Init() override {
    // Both services share one log, which makes the order between them visible as well as the
    // number of calls.
    AddService(ServiceBase::Create<CountingService>("first", &log));
    AddService(ServiceBase::Create<CountingService>("second", &log));
  }
};

// A match root with the test systems and, unlike the game's, the base's start step.
class TestGameRoot : public HxECS::HxGameApplicationBase {
 public:
  // The returned manager is not kept here, yet its systems still answer later dispatches, so they
  // do not depend on this root holding it.
  void InitSystems() override { SystemManagerBase::Create<TestSystemManager>(); }
  // Storing the manager on the root is what fills serviceManager, the field the tests check to see
  // whether this step has run.
  void InitServiceManager() override {
    SetServiceManager(ServiceManagerBase::Create<TestServiceManager>());
  }
};

class Matches : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    WinSystem::results.clear();
    KillSystem::killers.clear();
    TestServiceManager::log.clear();
  }
  // Destroys the objects that do not persist before it adds the root, so two calls in a row act
  // like two matches in successive scenes.
  Ref<TestGameRoot> StartMatch() {
    engine::ObjectRegistry::DestroyNonPersistent();
    return SceneObject::Create("HxGameApplication")->AddComponent<TestGameRoot>();
  }
};

TEST_F(Matches, AMessageBeforeAnyGameRootReachesNobody) {
  // The dispatcher does not hold messages back for later listeners: the root that starts
  // afterwards finds nothing to deliver.
  GameDispatcher::Instance().Dispatch(0, true);
  StartMatch();
  EXPECT_TRUE(WinSystem::results.empty());
}

TEST_F(Matches, EachMatchRootClearsTheLastMatchSoASystemRunsOncePerMessage) {
  bool staleCalled = false;
  // Registered before the root exists, so it stays silent only if the root's start clears the
  // dispatcher.
  GameDispatcher::Instance().AddEventListener(0,
                                              Handler([&](const Payload&) { staleCalled = true; }));
  StartMatch();
  // If the second root did not clear the first one's registrations, WinSystem would be registered
  // twice on key 0 and results would hold {true, true}.
  StartMatch();
  GameDispatcher::Instance().Dispatch(0, true);
  GameDispatcher::Instance().Dispatch(
      1, std::vector<Payload>{std::string("Bot01"), std::string("Player"), false});
  EXPECT_FALSE(staleCalled);
  EXPECT_EQ(WinSystem::results, (std::vector<bool>{true}));
  EXPECT_EQ(KillSystem::killers, (std::vector<std::string>{"Bot01"}));
}

TEST_F(Matches, TheBaseStartStepMakesTheServiceManagerThatRunsEveryFrameInOrder) {
  Ref<TestGameRoot> root = StartMatch();
  // Adding the component is not enough; the start step that makes the manager waits for the first
  // frame.
  EXPECT_FALSE(root->serviceManager);
  // The first frame initialises both services and then executes both, and the second frame
  // executes them again: 2 + 2 + 2 = 6 log entries.
  Step(2);
  ASSERT_TRUE(root->serviceManager);
  EXPECT_EQ(TestServiceManager::log, (std::vector<std::string>{"first.Init", "second.Init", "first",
                                                               "second", "first", "second"}));
}

TEST_F(Matches, TheGameRootClearsTheDispatcherAndNeverRunsServices) {
  bool staleCalled = false;
  GameDispatcher::Instance().AddEventListener(0,
                                              Handler([&](const Payload&) { staleCalled = true; }));
  Ref<HxGameApplication> root =
      SceneObject::Create("HxGameApplication")->AddComponent<HxGameApplication>();
  // Two frames are enough for the start step of the test root above, so an empty serviceManager
  // here means this root replaces that step.
  Step(2);
  GameDispatcher::Instance().Dispatch(0, true);
  EXPECT_FALSE(staleCalled);
  EXPECT_FALSE(root->serviceManager);
}

TEST_F(Matches, InitGameLogsEachMissingRootTemplateAndGoesOn) {
  // No template has been written to this folder, so all three loads miss.
  engine::ResourceFolder::SetRoot(tempDir());
  SceneObject::Create("InitGame")->AddComponent<InitGame>();
  Step(1);
  // An error for the last name shows that the earlier misses did not stop the sequence.
  for (const char* name : {"HxGameApplication", "GameController", "GameAudioControl"}) {
    EXPECT_TRUE(
        log().Contains(engine::LogLevel::Error, std::string("Load path :") + name + " is null"))
        << name;
  }
}

TEST_F(Matches, InitGameMakesTheRootsInOrderWithTheGameRootFirst) {
  engine::ResourceFolder::SetRoot(tempDir());
  for (const char* name : {"HxGameApplication", "GameController", "GameAudioControl"}) {
    // Only the first template gets a component. The other two come out as a bare name, such as
    // {"name": "GameController"}.
    const std::string type = std::string(name) == "HxGameApplication"
                                 ? R"(, "components": [{"type": "HxGameApplication"}])"
                                 : "";
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before Step loads it.
    std::ofstream(tempDir() / (std::string(name) + ".json"))
        << R"({"name": ")" << name << '"' << type << "}";
  }
  bool staleCalled = false;
  GameDispatcher::Instance().AddEventListener(0,
                                              Handler([&](const Payload&) { staleCalled = true; }));
  Ref<SceneObject> start = SceneObject::Create("InitGame");
  start->AddComponent<InitGame>();
  Step(1);

  std::vector<std::string> roots;
  // The expected list starts with the object that carries InitGame, since it existed before the
  // roots it makes.
  for (SceneObject* object : engine::ObjectRegistry::AllObjects()) roots.push_back(object->name);
  EXPECT_EQ(roots, (std::vector<std::string>{"InitGame", "HxGameApplication", "GameController",
                                             "GameAudioControl"}));
  // The silent handler proves that the component named in the template really woke and cleared the
  // dispatcher, not just that an object with the right name appeared.
  GameDispatcher::Instance().Dispatch(0, true);
  EXPECT_FALSE(staleCalled);
}

}  // namespace
