/*
 * Checks how sequences behave while a scene load replaces the objects around them. The fixture
 * writes a small scene folder, then makes one Loader on a persistent object and one on an ordinary
 * object that the load must remove. One test lets ticking sequences run across a plain load; the
 * other starts an async load from inside a sequence, holds it back and then releases it. The trace
 * records how far a sequence got.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/SceneFiles.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SequenceScheduler.h"
#include "support/EngineTest.h"

namespace {

using engine::Ref;
using engine::SceneManager;
using engine::SceneObject;
using engine::Sequence;

class Loader : public engine::Component {
 public:
  std::vector<std::string> trace;

  Sequence Tick() {
    for (;;) {
      trace.push_back("tick");
      co_await engine::NextFrame();
    }
  }

  // The name is taken by value, so the coroutine frame owns its string whatever becomes of the
  // caller's temporary.
  Sequence LoadAndWait(std::string scene) {
    auto operation = SceneManager::LoadSceneAsync(scene);
    // While activation is held back progress stops at 0.9, so a wait for 1.0 here would never end.
    operation->allowSceneActivation = false;
    auto loaded = [operation] { return operation->progress() >= 0.9f; };
    co_await engine::WaitUntil(loaded);
    trace.push_back("held");
    operation->allowSceneActivation = true;
    co_await operation;
    trace.push_back("loaded " + SceneManager::GetActiveScene().name);
  }
};

class SceneLoadSequences : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Scenes of our own: the shipped ones hold game components this library does not link.
    engine::SceneFiles::SetFolder(tempDir());
    std::ofstream(tempDir() / "build.json") << R"({"scenes": ["Start", "Arena"]})";
    std::ofstream(tempDir() / "Start.json") << R"({"objects": []})";
    std::ofstream(tempDir() / "Arena.json") << R"({"objects": [{"name": "Floor"}]})";
    auto keeper = SceneObject::Create("keeper");
    engine::DontDestroyOnLoad(keeper);
    persistent = keeper->AddComponent<Loader>();
    level = SceneObject::Create("level")->AddComponent<Loader>();
  }

  Ref<Loader> persistent;
  Ref<Loader> level;
};

TEST_F(SceneLoadSequences, PersistentHostKeepsRunningThroughALoad) {
  persistent->StartSequence(persistent->Tick());
  level->StartSequence(level->Tick());
  SceneManager::LoadScene("Arena");
  Step(3);
  EXPECT_FALSE(level);
  // One tick comes from the start itself and one from each of the three frames.
  EXPECT_EQ(persistent->trace.size(), 4u);
  EXPECT_EQ(engine::SequenceScheduler::runningCount(), 1u);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Arena");
}

TEST_F(SceneLoadSequences, PersistentHostAwaitsAHeldAsyncLoad) {
  persistent->StartSequence(persistent->LoadAndWait("Arena"));
  // Frame 1 prepares the load and holds it at 0.9; the sequence lets it go.
  Step(1);
  EXPECT_EQ(persistent->trace, (std::vector<std::string>{"held"}));
  EXPECT_TRUE(level);
  // Frame 2 activates it at its start and resumes the waiting sequence in its sequence phase.
  Step(1);
  EXPECT_EQ(persistent->trace, (std::vector<std::string>{"held", "loaded Arena"}));
  EXPECT_FALSE(level);
}

}  // namespace
