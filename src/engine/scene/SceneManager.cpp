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
};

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

std::shared_ptr<SceneLoadOperation> SceneManager::Request(Scene scene, bool async) {
  State& s = state();
  std::function<void()> create = source().Prepare(scene.name);
  if (!s.hooked) {
    FrameLoop::AddHook(FramePhase::SceneLoad, [] { CarryOutDueLoads(); });
    s.hooked = true;
  }
  auto operation = async ? std::make_shared<SceneLoadOperation>(scene.name) : nullptr;
  s.pending.push_back({std::move(scene), std::move(create), operation});
  return operation;
}

void SceneManager::CarryOutDueLoads() {
  State& s = state();
  // Loads requested while these are carried out (from Awake, from a listener) wait a frame.
  size_t due = s.pending.size();
  for (; due > 0 && !s.pending.empty(); --due) {
    PendingLoad& next = s.pending.front();
    if (next.operation) {
      if (!next.operation->loaded()) next.operation->MarkLoaded();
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
