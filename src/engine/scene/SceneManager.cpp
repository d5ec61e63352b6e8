#include "engine/scene/SceneManager.h"

#include <deque>
#include <map>
#include <utility>

#include "engine/core/EngineError.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/ObjectRegistry.h"

namespace engine {

namespace {

struct PendingLoad {
  Scene scene;
  std::function<void()> create;
  std::shared_ptr<SceneLoadOperation> operation;  // empty for a synchronous load
  // An asynchronous load's reading, until it is done and `create` is set.
  std::unique_ptr<ScenePreparation> reading;
};

// A scene read whole at the call.
class ReadAtOnce : public ScenePreparation {
 public:
  explicit ReadAtOnce(std::function<void()> create) : create_(std::move(create)) {}
  bool Step() override { return true; }
  float Done() const override { return 1.0f; }
  std::function<void()> Creator() override { return create_; }

 private:
  std::function<void()> create_;
};

// One frame's part of an asynchronous load's reading; true once all of it is read. A read that
// fails drops its load before the error goes on.
bool ReadOn(std::deque<PendingLoad>& pending) {
  PendingLoad& load = pending.front();
  if (!load.reading) return true;
  bool finished = false;
  try {
    finished = load.reading->Step();
  } catch (...) {
    pending.pop_front();
    throw;
  }
  if (!finished) return false;
  load.create = load.reading->Creator();
  load.reading.reset();
  return true;
}

struct State {
  std::shared_ptr<SceneSource> source;
  std::deque<PendingLoad> pending;
  Scene active;
  int nextSceneId = 1;
  std::map<int, SceneManager::SceneLoadedListener> listeners;
  int nextListenerId = 1;
  bool hooked = false;

  State() {
    StaticState::Register([this] {
      hooked = false;  // the reset clears the frame loop's hooks too
      pending.clear();
      active = {};
      nextSceneId = 1;
      listeners.clear();
      nextListenerId = 1;
    });
  }
};

State& state() {
  static State instance;
  return instance;
}

SceneSource& source() {
  State& s = state();
  if (!s.source) {
    throw EngineError("no scene source installed (the content module's SceneFiles::Install)");
  }
  return *s.source;
}

}  // namespace

void SceneManager::LoadScene(const std::string& name) { Request(ByName(name), false); }

void SceneManager::LoadScene(int buildIndex) { Request(ByIndex(buildIndex), false); }

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  return Request(ByName(name), true);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  return Request(ByIndex(buildIndex), true);
}

Scene SceneManager::GetActiveScene() { return state().active; }

int SceneManager::sceneCountInBuildSettings() {
  return static_cast<int>(source().BuildList().size());
}

int SceneManager::AddSceneLoadedListener(SceneLoadedListener listener) {
  State& s = state();
  s.listeners.emplace(s.nextListenerId, std::move(listener));
  return s.nextListenerId++;
}

void SceneManager::RemoveSceneLoadedListener(int id) { state().listeners.erase(id); }

void SceneManager::SetSource(std::shared_ptr<SceneSource> source) {
  state().source = std::move(source);
}

Scene SceneManager::ByName(const std::string& name) {
  const std::vector<std::string> scenes = source().BuildList();
  for (size_t i = 0; i < scenes.size(); ++i) {
    if (scenes[i] == name) return {name, static_cast<int>(i)};
  }
  throw EngineError("scene \"" + name + "\" is not in the build list");
}

Scene SceneManager::ByIndex(int buildIndex) {
  const std::vector<std::string> scenes = source().BuildList();
  if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes.size())) {
    throw EngineError("scene build index " + std::to_string(buildIndex) + " is out of range");
  }
  return {scenes[buildIndex], buildIndex};
}

std::unique_ptr<ScenePreparation> SceneSource::PrepareInSteps(const std::string& name) {
  return std::make_unique<ReadAtOnce>(Prepare(name));
}

std::shared_ptr<SceneLoadOperation> SceneManager::Request(Scene scene, bool async) {
  State& s = state();
  PendingLoad load{std::move(scene), {}, nullptr, nullptr};
  if (async) {
    load.reading = source().PrepareInSteps(load.scene.name);
    load.operation = std::make_shared<SceneLoadOperation>(load.scene.name);
  } else {
    load.create = source().Prepare(load.scene.name);
  }
  if (!s.hooked) {
    FrameLoop::AddHook(FramePhase::SceneLoad, [] { CarryOutDueLoads(); });
    s.hooked = true;
  }
  std::shared_ptr<SceneLoadOperation> operation = load.operation;
  s.pending.push_back(std::move(load));
  return operation;
}

void SceneManager::CarryOutDueLoads() {
  State& s = state();
  // Loads requested while these are carried out (from Awake, from a listener) wait a frame.
  size_t due = s.pending.size();
  for (; due > 0 && !s.pending.empty(); --due) {
    PendingLoad& next = s.pending.front();
    if (next.operation) {
      // A load still being read also holds every load requested after it.
      if (!next.operation->loaded()) {
        if (!ReadOn(s.pending)) {
          next.operation->MarkRead(next.reading->Done());
          return;
        }
        next.operation->MarkLoaded();
      }
      // A held activation also holds every load requested after it.
      if (!next.operation->allowSceneActivation) return;
    }
    PendingLoad load = std::move(next);
    s.pending.pop_front();

    ObjectRegistry::DestroyNonPersistent();
    ObjectRegistry::SetActiveSceneId(s.nextSceneId++);
    s.active = load.scene;
    load.create();
    Time::MarkLevelLoaded();
    if (load.operation) load.operation->MarkActivated();
    // A copy: listeners may add or remove listeners.
    const auto listeners = s.listeners;
    for (const auto& [id, listener] : listeners) listener(s.active);
  }
}

}  // namespace engine
