/*
 * Drives scene changes frame by frame and watches them from an object that outlives them.
 * SceneFiles reads small scenes and a build list that the fixture writes to a temporary folder;
 * SceneManager takes the requests, and Step() runs the frames in which they are carried out. A
 * SceneWatcher on a persistent host records which scene's objects each Update can see, and a
 * listener records the finished loads in order. Tests cover immediate and asynchronous loads, held
 * activation, queued requests, errors, and sequences that run across a load.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "ContentDir.h"
#include "TestGun.h"
#include "engine/content/ContentError.h"
#include "engine/content/SceneFiles.h"
#include "engine/core/Time.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

using namespace engine;
using contenttest::TestGun;

namespace {

// Lives on a persistent host and notes, each Update, which scene's objects it can see.
class SceneWatcher : public Component {
 public:
  // One entry per Update, holding the names found, joined with "+".
  std::vector<std::string> seen;
  int frames = 0;
  // The active scene's name at the moment a waiting sequence went on.
  std::vector<std::string> resumed;

  // Counts before it waits, so starting it may already add one. The test therefore compares two
  // readings rather than expecting a fixed total.
  Sequence CountFrames() {
    for (;;) {
      ++frames;
      co_await NextFrame();
    }
  }

  // Takes the shared_ptr by value: the coroutine keeps its own copy while suspended, whereas a
  // reference could outlive the caller's variable.
  Sequence AwaitLoad(std::shared_ptr<SceneLoadOperation> operation) {
    co_await operation;
    resumed.push_back(SceneManager::GetActiveScene().name);
  }

 protected:
  void Update() override {
    std::string view;
    // A frame in which two scenes overlap would show as "BootObject+Level1Object", and one with
    // neither as an empty string. Comparing the whole list thus also proves a clean swap.
    for (const char* name : {"BootObject", "Level1Object", "Level2Object"}) {
      if (SceneObject::Find(name)) view += std::string(view.empty() ? "" : "+") + name;
    }
    seen.push_back(view);
  }
};

class SceneLoading : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SceneFiles::Install();
    SceneFiles::SetFolder(tempDir());
    // Position in this list is the build index: Boot 0, Level1 1, Level2 2.
    Write("build", R"({"scenes": ["Boot", "Level1", "Level2"]})");
    Write("Boot", R"({"objects": [{"name": "BootObject"}]})");
    Write("Level1", R"({"objects": [
        {"name": "Level1Object", "components": [
          {"type": "TestGun", "owner": "@Level1Object", "magazinePoint": "@Rack/Slot"}]},
        {"name": "Rack", "children": [{"name": "Slot"}]}]})");
    Write("Level2", R"({"objects": [{"name": "Level2Object"}]})");

    Ref<SceneObject> host = SceneObject::Create("Host");
    // Has to happen before the first load below, which would otherwise take the host and its
    // watcher away with the old scene.
    DontDestroyOnLoad(host);
    watcher = host->AddComponent<SceneWatcher>();
    // Notes name and index together, such as "Level1#1", so one comparison checks the order and
    // both values.
    SceneManager::AddSceneLoadedListener([this](const Scene& scene) {
      loaded.push_back(scene.name + "#" + std::to_string(scene.buildIndex));
    });
    SceneManager::LoadScene("Boot");
    // The request is carried out in this frame. The records are cleared afterwards, so each test
    // starts in Boot with nothing noted.
    Step();
    watcher->seen.clear();
    loaded.clear();
  }

  void Write(const std::string& name, const std::string& text) {
    std::ofstream(tempDir() / (name + ".json")) << text;
  }

  Ref<SceneWatcher> watcher;
  std::vector<std::string> loaded;
};

TEST_F(SceneLoading, ASynchronousLoadReplacesTheSceneAtTheStartOfTheNextFrame) {
  // Holding a Ref makes the destruction visible: it tests true until the object is gone, then
  // false.
  Ref<SceneObject> boot = SceneObject::Find("BootObject");
  SceneManager::LoadScene("Level1");
  EXPECT_TRUE(boot) << "nothing changes before the next frame";
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Boot");

  Step();

  EXPECT_FALSE(boot);
  // A single entry without BootObject: the swap came before this frame's Update, and the new scene
  // was already complete.
  EXPECT_EQ(watcher->seen, std::vector<std::string>{"Level1Object"});
  EXPECT_EQ(loaded, std::vector<std::string>{"Level1#1"});
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Level1");
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
  // The level clock restarts in the loading frame, so it can show at most that one frame.
  EXPECT_LE(Time::timeSinceLevelLoad(), Time::deltaTime());

  SceneManager::LoadScene(2);
  Step();
  EXPECT_EQ(watcher->seen.back(), "Level2Object");
  EXPECT_EQ(loaded.back(), "Level2#2");
}

TEST_F(SceneLoading, SceneReferencesResolveAcrossTheSceneTopLevel) {
  SceneManager::LoadScene("Level1");
  Step();

  Ref<TestGun> gun = SceneObject::Find("Level1Object")->GetComponent<TestGun>();
  EXPECT_EQ(gun->owner, SceneObject::Find("Level1Object"));
  // The gun sits on Level1Object, yet "@Rack/Slot" leads to another top-level object. Paths in a
  // scene therefore start at the scene's top level, not at the object that holds the component.
  EXPECT_EQ(gun->magazinePoint, SceneObject::Find("Rack/Slot"));
}

TEST_F(SceneLoading, AnAsynchronousLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
  auto operation = SceneManager::LoadSceneAsync("Level2");
  // Must be set before the next Step(), since a small scene that is not held is read and activated
  // in a single frame.
  operation->allowSceneActivation = false;
  EXPECT_FLOAT_EQ(operation->progress(), 0.0f);

  Step(5);
  EXPECT_FLOAT_EQ(operation->progress(), 0.9f);
  EXPECT_FALSE(operation->isDone());
  // Fully read but not active: the old scene keeps updating and the listener has not been called.
  EXPECT_EQ(watcher->seen.back(), "BootObject");
  EXPECT_TRUE(loaded.empty());

  operation->allowSceneActivation = true;
  Step();
  EXPECT_TRUE(operation->isDone());
  EXPECT_FLOAT_EQ(operation->progress(), 1.0f);
  EXPECT_EQ(watcher->seen.back(), "Level2Object");
  EXPECT_EQ(loaded, std::vector<std::string>{"Level2#2"});
}

// A map of many objects is read over several frames, and its progress tells how far.
TEST_F(SceneLoading, AnAsynchronousLoadClimbsAsTheSceneIsRead) {
  std::string objects;
  for (int i = 0; i < 300; ++i) {
    // Separates entries with a comma before all but the first. Each crate refers to Crate0, so
    // later ones point at an object read long before them.
    objects += std::string(i > 0 ? "," : "") + R"({"name": "Crate)" + std::to_string(i) +
               R"(", "components": [{"type": "TestGun", "owner": "@Crate0"}]})";
  }
  // Replaces the fixture's small Level2 before the load is requested.
  Write("Level2", R"({"objects": [)" + objects + "]}");
  auto operation = SceneManager::LoadSceneAsync("Level2");
  operation->allowSceneActivation = false;
  std::vector<float> readings;
  // Ends once 0.9 is reached, the ceiling while activation is held. The limit of 30 frames keeps a
  // stalled load from looping forever.
  for (int frame = 0; frame < 30 && operation->progress() < 0.9f; ++frame) {
    Step();
    readings.push_back(operation->progress());
  }
  ASSERT_GE(readings.size(), 3u) << "the scene was read in one frame";
  EXPECT_FLOAT_EQ(readings.back(), 0.9f);
  // Strictly greater, so each frame has to make some progress.
  for (size_t i = 1; i < readings.size(); ++i) EXPECT_GT(readings[i], readings[i - 1]) << i;
  EXPECT_EQ(watcher->seen.back(), "BootObject");

  operation->allowSceneActivation = true;
  Step();
  const Ref<SceneObject> last = SceneObject::Find("Crate299");
  ASSERT_TRUE(last);
  // The last crate's reference reaches back to the first, which shows that references resolve
  // across the frames the reading was spread over.
  EXPECT_EQ(last->GetComponent<TestGun>()->owner, SceneObject::Find("Crate0"));
}

TEST_F(SceneLoading, ABadFieldReadAfterTheCallThrowsInItsFrameAndTheSceneStays) {
  Write("Level2", R"({"objects": [{"name": "Rack", "components": [
      {"type": "TestGun", "ammo": "many"}]}]})");
  // Returns without throwing, because the objects are read in later frames. The error therefore
  // comes out of Step(), unlike LoadScene(), which reports a bad field at the call.
  SceneManager::LoadSceneAsync("Level2");
  try {
    Step();
    ADD_FAILURE() << "the bad field was read without a word";
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("TestGun.ammo"), std::string::npos) << e.what();
  }
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Boot");
}

TEST_F(SceneLoading, AHeldLoadAlsoHoldsTheLoadsRequestedAfterIt) {
  auto held = SceneManager::LoadSceneAsync("Level1");
  held->allowSceneActivation = false;
  // Not held itself, but requests are carried out in order, so it waits behind Level1.
  SceneManager::LoadScene("Level2");
  Step(3);
  EXPECT_TRUE(loaded.empty());

  held->allowSceneActivation = true;
  // One frame carries out both: releasing Level1 also lets the waiting Level2 through, and Level2
  // is what remains.
  Step();
  EXPECT_EQ(loaded, (std::vector<std::string>{"Level1#1", "Level2#2"}));
  EXPECT_EQ(watcher->seen.back(), "Level2Object");
}

TEST_F(SceneLoading, PersistentObjectsSurviveBothKindsOfLoad) {
  Ref<SceneObject> host = watcher->gameObject();
  Ref<SceneObject> child = SceneObject::Create("HostChild");
  // The child is not marked persistent itself and survives through its parent.
  child->transform().SetParent(host->transform());
  // Created after Boot was loaded and never marked, so it goes with the scene.
  Ref<SceneObject> temporary = SceneObject::Create("Temporary");

  SceneManager::LoadScene("Level1");
  Step();
  EXPECT_FALSE(temporary);
  EXPECT_TRUE(host);
  EXPECT_TRUE(child);

  SceneManager::LoadSceneAsync("Level2");
  Step();
  EXPECT_TRUE(host);
  EXPECT_TRUE(child);
  EXPECT_TRUE(watcher->isActiveAndEnabled());
  EXPECT_EQ(watcher->seen.back(), "Level2Object");
}

TEST_F(SceneLoading, SequencesOnThePersistentHostRunOnThroughALoad) {
  watcher->StartSequence(watcher->CountFrames());
  auto operation = SceneManager::LoadSceneAsync("Level1");
  operation->allowSceneActivation = false;
  watcher->StartSequence(watcher->AwaitLoad(operation));
  Step(2);
  // Baseline after two frames under a held load, taken to measure the frames around the
  // activation.
  const int before = watcher->frames;
  EXPECT_TRUE(watcher->resumed.empty());

  operation->allowSceneActivation = true;
  Step(3);

  // Three steps add exactly three, so the frame that swaps the scene neither skips the sequence
  // nor runs it twice.
  EXPECT_EQ(watcher->frames, before + 3);
  EXPECT_EQ(watcher->resumed, std::vector<std::string>{"Level1"});
}

TEST_F(SceneLoading, ALoadRequestedWhileALoadIsCarriedOutWaitsAFrame) {
  // The name check ends the chain: when Level2 arrives the listener runs again but requests
  // nothing.
  SceneManager::AddSceneLoadedListener([](const Scene& scene) {
    if (scene.name == "Level1") SceneManager::LoadScene("Level2");
  });
  SceneManager::LoadScene("Level1");

  Step();
  // The request made inside the listener is not carried out in the same frame, unlike requests
  // that were already queued when the frame began.
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Level1");
  EXPECT_EQ(watcher->seen.back(), "Level1Object");
  Step();
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Level2");
  EXPECT_EQ(loaded, (std::vector<std::string>{"Level1#1", "Level2#2"}));
}

struct BadRequest {
  const char* title;
  // Kept as a callable so that it runs in the test body, after the scene files are written. The
  // parameters are built earlier than that.
  std::function<void()> request;
  const char* problem;
};

void PrintTo(const BadRequest& r, std::ostream* os) { *os << r.title; }

class BadSceneRequests : public SceneLoading, public ::testing::WithParamInterface<BadRequest> {};

TEST_P(BadSceneRequests, FailAtTheCallAndLeaveTheSceneAlone) {
  // The fault is in a child, so the expected message has to give the path "Rack/Slot".
  Write("Broken", R"({"objects": [{"name": "Rack", "children": [
      {"name": "Slot", "components": [{"type": "TestGun", "ammo": "many"}]}]}]})");
  Write("Odd", R"({"objects": [], "skyy": [0, 0, 1]})");
  Write("Huge",
        "{\"objects\": [{\"name\": \"Far\",\n  \"transform\": {\"position\": [0, 1e333, 0]}}]}");
  // Replaces the list written in SetUp. It now has seven names, indexes 0 to 6, so 7 is the first
  // one past the end. "Absent" is listed but has no file.
  Write("build", R"({"scenes": ["Boot", "Level1", "Level2", "Broken", "Odd", "Absent", "Huge"]})");

  try {
    GetParam().request();
    ADD_FAILURE() << "the request was accepted";
  } catch (const EngineError& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().problem), std::string::npos) << e.what();
  }
  // Runs a frame after the failure, to show that the refused request did not stay queued.
  Step();
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Boot");
  EXPECT_EQ(watcher->seen.back(), "BootObject");
}

// LoadSceneAsync also fails at the call for a bad index or an unknown top-level key; what it
// leaves for later frames is the reading of the objects.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadSceneRequests,
    ::testing::Values(
        BadRequest{"unknown name", [] { SceneManager::LoadScene("Nowhere"); },
                   "\"Nowhere\" is not in the build list"},
        BadRequest{"index past the end", [] { SceneManager::LoadSceneAsync(7); },
                   "index 7 is out of range"},
        BadRequest{"negative index", [] { SceneManager::LoadScene(-1); }, "index -1"},
        BadRequest{"bad object in the file", [] { SceneManager::LoadScene("Broken"); },
                   "Broken.json: object \"Rack/Slot\", field \"TestGun.ammo\""},
        BadRequest{"unknown top-level key", [] { SceneManager::LoadSceneAsync("Odd"); },
                   "Odd.json: unknown key \"skyy\""},
        BadRequest{"listed but missing", [] { SceneManager::LoadScene("Absent"); },
                   "Absent.json: cannot be read"},
        BadRequest{"number beyond double's range", [] { SceneManager::LoadScene("Huge"); },
                   "Huge.json: not valid JSON at line 2, column"}),
    [](const auto& info) {
      // Replaces what GoogleTest does not allow in a name, so "listed but missing" becomes
      // "listed_but_missing". Two titles must not become equal this way.
      std::string name = info.param.title;
      for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

TEST_F(SceneLoading, TheShippedBuildListStartsWithTheBootSceneAndTheMenu) {
  // Switches from the temporary folder to the shipped scenes. The test reads just the build list
  // and loads none of them.
  SceneFiles::SetFolder(std::filesystem::path(FPS_CONTENT_DIR) / "Scenes");

  const std::vector<std::string> scenes = SceneFiles().BuildList();
  ASSERT_GE(scenes.size(), 2u);
  EXPECT_EQ(scenes[0], "Boot");
  EXPECT_EQ(scenes[1], "UIScene");
  // The manager must report the length of the list in the folder set now, not of the one SetUp
  // used.
  EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), static_cast<int>(scenes.size()));
}

}  // namespace
