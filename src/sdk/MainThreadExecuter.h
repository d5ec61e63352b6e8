#pragma once
#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Sequence.h"

// Hands actions from any thread to the main thread, run in the executer's next frame step of
// their kind; also hosts timed sequences that must outlive a scene.
class MainThreadExecuter : public engine::Component {
 public:
  using Action = std::function<void()>;

  static void Describe(engine::Fields&) {}

  // Main thread only: finds or makes the hidden, persistent executer object.
  static engine::Ref<MainThreadExecuter> Instance();

  // Any thread. An empty action throws std::invalid_argument("action").
  static void executeInUpdate(Action action);
  static void executeInLateUpdate(Action action);
  static void executeInFixedUpdate(Action action);

  // Starts the sequence on the executer in its next frame; nothing when there is no executer.
  static void executeCoroutine(engine::Sequence sequence);

  void Update() override;
  void LateUpdate() override;
  void FixedUpdate() override;

 private:
  struct Queue {
    std::mutex lock;
    std::vector<Action> waiting;
    std::atomic<bool> empty{true};
  };

  static void Enqueue(Queue& queue, Action action);
  // Actions run outside the lock, so they may queue more (for the next frame). A failing action
  // is logged and the ones behind it still run.
  static void Drain(Queue& queue, std::vector<Action>& copy);

  struct Queues {
    Queue update;
    Queue lateUpdate;
    Queue fixedUpdate;
  };
  static Queues& queues();

  std::vector<Action> actionCopiedQueueUpdateFunc;
  std::vector<Action> actionCopiedQueueLateUpdateFunc;
  std::vector<Action> actionCopiedQueueFixedUpdateFunc;
};
