/*
 * Carries work from any thread to the main thread through three lock-guarded queues, one for each
 * kind of frame step. The execute functions append to a queue, and the component's matching step
 * empties it and runs the actions. The queues are static and exist without a component, so actions
 * queued early wait until an executer object runs its first step.
 */
#include "sdk/MainThreadExecuter.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"

ENGINE_COMPONENT(MainThreadExecuter)

namespace {

// The reference is allocated once and never freed, so no destructor runs for it at process exit;
// the registered callback empties it on a state reset.
engine::Ref<MainThreadExecuter>& instance() {
  static engine::Ref<MainThreadExecuter>* const slot = [] {
    auto* made = new engine::Ref<MainThreadExecuter>();
    engine::StaticState::Register([made] { *made = {}; });
    return made;
  }();
  return *slot;
}

}  // namespace

engine::Ref<MainThreadExecuter> MainThreadExecuter::Instance() {
  engine::Ref<MainThreadExecuter>& current = instance();
  // An executer already in the scene is adopted before one is made, since a second one would drain
  // the same shared queues.
  if (!current) current = engine::FindObjectOfType<MainThreadExecuter>();
  if (!current) {
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("MainThreadExecuter");
    current = object->AddComponent<MainThreadExecuter>();
    engine::DontDestroyOnLoad(object);
  }
  return current;
}

void MainThreadExecuter::executeInUpdate(Action action) {
  Enqueue(queues().update, std::move(action));
}

void MainThreadExecuter::executeInLateUpdate(Action action) {
  Enqueue(queues().lateUpdate, std::move(action));
}

void MainThreadExecuter::executeInFixedUpdate(Action action) {
  Enqueue(queues().fixedUpdate, std::move(action));
}

void MainThreadExecuter::executeCoroutine(engine::Sequence sequence) {
  if (!instance()) return;
  // std::function needs a copyable target, so the lambda shares ownership of the sequence, which
  // itself is only moved.
  auto pending = std::make_shared<engine::Sequence>(std::move(sequence));
  executeInUpdate([pending] {
    if (engine::Ref<MainThreadExecuter> host = instance()) {
      host->StartSequence(std::move(*pending));
    }
  });
}

void MainThreadExecuter::Update() { Drain(queues().update, actionCopiedQueueUpdateFunc); }

void MainThreadExecuter::LateUpdate() {
  Drain(queues().lateUpdate, actionCopiedQueueLateUpdateFunc);
}

void MainThreadExecuter::FixedUpdate() {
  Drain(queues().fixedUpdate, actionCopiedQueueFixedUpdateFunc);
}

void MainThreadExecuter::Enqueue(Queue& queue, Action action) {
  if (!action) throw std::invalid_argument("action");
  std::lock_guard guard(queue.lock);
  queue.waiting.push_back(std::move(action));
  queue.empty.store(false, std::memory_order_release);
}

void MainThreadExecuter::Drain(Queue& queue, std::vector<Action>& copy) {
  // Frames with nothing queued skip the lock. An action added just after this read waits for the
  // next step of its kind.
  if (queue.empty.load(std::memory_order_acquire)) return;
  copy.clear();
  {
    std::lock_guard guard(queue.lock);
    for (Action& action : queue.waiting) copy.push_back(std::move(action));
    queue.waiting.clear();
    queue.empty.store(true, std::memory_order_release);
  }
  for (std::size_t i = 0; i < copy.size(); ++i) {
    try {
      copy[i]();
    } catch (const std::exception& error) {
      engine::Log::Error(std::string("MainThreadExecuter: action failed: ") + error.what());
    } catch (...) {
      engine::Log::Error("MainThreadExecuter: action failed");
    }
  }
  // Destroys the actions now, so whatever they captured is not held until the next drain; the
  // vector is kept for reuse.
  copy.clear();
}

MainThreadExecuter::Queues& MainThreadExecuter::queues() {
  static Queues* const made = [] {
    auto* all = new Queues();
    engine::StaticState::Register([all] {
      for (Queue* queue : {&all->update, &all->lateUpdate, &all->fixedUpdate}) {
        std::lock_guard guard(queue->lock);
        queue->waiting.clear();
        queue->empty.store(true, std::memory_order_release);
      }
    });
    return all;
  }();
  return *made;
}
