/*
 * Drives coroutines through a list of tasks kept in start order. Start takes over a coroutine
 * frame and runs it at once up to its first wait. Each wait records on the task what it waits for
 * and the frame and pass in which it began, and the Resume methods scan the list for tasks that
 * are due. A finished or stopped task is retired to an empty slot, and ResumeEndOfFrame closes
 * those slots, so it has work to do even when nothing waits for the end of the frame.
 */
#include "engine/scene/SequenceScheduler.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SequenceTask.h"

namespace engine {

// The host's count lets StopAll skip the task scan for components that run none.
struct SequenceHostAccess {
  static void Count(Component& host, int delta) { host.runningSequences_ += delta; }
};

namespace {

struct SchedulerState {
  SchedulerState() {
    StaticState::Register([] { SequenceScheduler::Reset(); });
  }

  // In start order; stopped tasks leave a hole until the end of the frame.
  std::vector<std::unique_ptr<SequenceTask>> tasks;
  // Starts at 1 because a handle with id 0 means "none".
  std::uint64_t nextId = 1;
  // Bumped at the start of every resume pass, so a wait begun inside a pass skips that pass.
  std::uint64_t pass = 1;
  // Suspending raises these two counts and ClearWait lowers them, which lets a resume method skip
  // its pass when nothing waits for it.
  int waitingPhysics = 0;
  int waitingEndOfFrame = 0;
  bool holes = false;
};

SchedulerState& state() {
  static SchedulerState s;
  return s;
}

// The counts are lowered by the wait being left, so it is read before being set to None.
void ClearWait(SequenceTask& task) {
  if (task.wait == SequenceWait::PhysicsStep) --state().waitingPhysics;
  if (task.wait == SequenceWait::EndOfFrame) --state().waitingEndOfFrame;
  task.wait = SequenceWait::None;
  task.condition = nullptr;
  task.operation = nullptr;
}

// Frees the coroutine frames; the task's slot stays as a hole.
void Retire(std::unique_ptr<SequenceTask>& slot) {
  // Out of the list first: the frame's destructors may start sequences and grow it.
  std::unique_ptr<SequenceTask> task = std::move(slot);
  state().holes = true;
  ClearWait(*task);
  if (task->host) SequenceHostAccess::Count(*task->host, -1);
  // Destroying the root also frees the nested frames whose Sequence objects live inside it.
  task->root.destroy();
}

std::unique_ptr<SequenceTask>* SlotOf(const SequenceTask* task) {
  for (auto& slot : state().tasks) {
    if (slot.get() == task) return &slot;
  }
  return nullptr;
}

void StopTask(SequenceTask& task) {
  task.stopped = true;
  // A sequence stopping itself is retired once it suspends, not under its own feet.
  if (task.running) return;
  if (auto* slot = SlotOf(&task)) Retire(*slot);
}

// Index loop: freeing a coroutine frame runs its destructors, which may start sequences.
template <class Matches>
void StopWhere(Matches matches) {
  auto& tasks = state().tasks;
  // The size is read again each round, so sequences started by those destructors are tested too.
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    if (tasks[i] && matches(*tasks[i])) StopTask(*tasks[i]);
  }
}

// The task list may grow while the sequence runs, so its slot is looked up again afterwards.
void Run(SequenceTask& task) {
  // Cleared before the resume, because the resumed code may record its next wait, which must not
  // be wiped.
  ClearWait(task);
  task.running = true;
  task.current.resume();
  task.running = false;
  // While running is set, StopTask only marks the task, so a sequence that stopped itself is
  // retired here, like one that finished.
  if (task.finished || task.stopped) {
    if (auto* slot = SlotOf(&task)) Retire(*slot);
  }
}

SequenceTask& Suspending(Sequence::Handle handle, SequenceWait wait) {
  SequenceTask& task = *handle.promise().task;
  // The wait may come from a nested sequence, so the frame to resume is the one that suspended,
  // not the root.
  task.current = handle;
  task.wait = wait;
  task.suspendFrame = Time::frameCount();
  task.suspendPass = state().pass;
  if (wait == SequenceWait::PhysicsStep) ++state().waitingPhysics;
  if (wait == SequenceWait::EndOfFrame) ++state().waitingEndOfFrame;
  return task;
}

bool DueThisFrame(const SequenceTask& task) {
  // A wait begun in frame 10 is due in frame 11 at the earliest, even one of zero seconds.
  if (task.suspendFrame >= Time::frameCount()) return false;
  switch (task.wait) {
    case SequenceWait::NextFrame:
      return true;
    case SequenceWait::Seconds:
      return Time::time() >= task.wakeTime;
    case SequenceWait::RealSeconds:
      return Time::unscaledTime() >= task.wakeTime;
    case SequenceWait::Until:
      return (*task.condition)();
    case SequenceWait::Async:
      return task.operation->isDone();
    // Physics-step and end-of-frame waits have passes of their own and are not resumed by this
    // one.
    default:
      return false;
  }
}

// Resumes, in start order, the tasks that began waiting before this pass and are due.
template <class IsDue>
void ResumePass(IsDue isDue) {
  SchedulerState& s = state();
  const std::uint64_t pass = ++s.pass;
  // Fixed before the loop, so tasks started during the pass, which are appended, are not visited
  // by it.
  const std::size_t count = s.tasks.size();
  for (std::size_t i = 0; i < count; ++i) {
    SequenceTask* task = s.tasks[i].get();
    // If this pass is number 5, a wait begun during it carries 5 and is skipped; pass 6 is the
    // first to consider it.
    if (!task || task->stopped || task->suspendPass >= pass) continue;
    if (isDue(*task)) Run(*task);
  }
}

void CloseHoles() {
  SchedulerState& s = state();
  if (!s.holes) return;
  std::erase_if(s.tasks, [](const auto& slot) { return !slot; });
  s.holes = false;
}

}  // namespace

SequenceHandle SequenceScheduler::Start(Component& host, std::string name, Sequence sequence) {
  Sequence::Handle root = sequence.Release();
  if (!root) return {};
  if (!host.gameObject().activeInHierarchy() || host.destroying_) {
    Log::Warning("Sequence not started: \"" + host.name() + "\" is inactive");
    // Release made this function the frame's owner, so a refused start has to free it.
    root.destroy();
    return {};
  }
  // A named start replaces the one of that name on this host; unnamed sequences run side by side.
  if (!name.empty()) Stop(host, name);
  SchedulerState& s = state();
  auto task = std::make_unique<SequenceTask>();
  task->id = s.nextId++;
  task->host = &host;
  task->name = std::move(name);
  task->root = root;
  task->current = root;
  task->suspendFrame = Time::frameCount();
  root.promise().task = task.get();
  SequenceHostAccess::Count(host, 1);
  // Taken before Run, since the sequence may finish in its first run and its task be freed; the
  // handle then names no running sequence.
  const SequenceHandle handle{task->id};
  // The task keeps its heap address when the list grows, so this reference holds after the move
  // that empties the local pointer.
  SequenceTask& started = *task;
  s.tasks.push_back(std::move(task));
  Run(started);
  return handle;
}

void SequenceScheduler::Stop(SequenceHandle handle) {
  if (!handle) return;
  StopWhere([&](const SequenceTask& task) { return task.id == handle.id; });
}

void SequenceScheduler::Stop(const Component& host, std::string_view name) {
  if (host.runningSequenceCount() == 0) return;
  StopWhere([&](const SequenceTask& task) {
    return task.host == &host && !task.stopped && task.name == name;
  });
}

void SequenceScheduler::StopAll(const Component& host) {
  if (host.runningSequenceCount() == 0) return;
  StopWhere([&](const SequenceTask& task) { return task.host == &host && !task.stopped; });
}

bool SequenceScheduler::IsRunning(SequenceHandle handle) {
  for (const auto& slot : state().tasks) {
    // A task stopped while it is still executing already counts as not running.
    if (slot && slot->id == handle.id) return !slot->stopped;
  }
  return false;
}

std::size_t SequenceScheduler::runningCount() {
  std::size_t count = 0;
  for (const auto& slot : state().tasks) count += slot && !slot->stopped;
  return count;
}

void SequenceScheduler::Suspend(Sequence::Handle handle, SequenceWait wait) {
  Suspending(handle, wait);
}

void SequenceScheduler::SuspendUntilTime(Sequence::Handle handle, SequenceWait wait,
                                         double wakeTime) {
  Suspending(handle, wait).wakeTime = wakeTime;
}

void SequenceScheduler::SuspendUntil(Sequence::Handle handle,
                                     const std::function<bool()>* condition) {
  Suspending(handle, SequenceWait::Until).condition = condition;
}

void SequenceScheduler::SuspendOn(Sequence::Handle handle, AsyncOperation* operation) {
  Suspending(handle, SequenceWait::Async).operation = operation;
}

void SequenceScheduler::ResumePhysicsStep() {
  if (state().waitingPhysics == 0) return;
  ResumePass([](const SequenceTask& task) { return task.wait == SequenceWait::PhysicsStep; });
}

void SequenceScheduler::ResumeFrame() { ResumePass(DueThisFrame); }

void SequenceScheduler::ResumeEndOfFrame() {
  if (state().waitingEndOfFrame > 0) {
    ResumePass([](const SequenceTask& task) { return task.wait == SequenceWait::EndOfFrame; });
  }
  // Done after the pass, since erasing slots during it would shift the indexes that ResumePass
  // steps through.
  CloseHoles();
}

void SequenceScheduler::Reset() {
  SchedulerState& s = state();
  std::vector<std::unique_ptr<SequenceTask>> tasks;
  // Swapped out first, so a sequence started by a frame's destructor is not added to the list
  // being walked.
  tasks.swap(s.tasks);
  for (auto& task : tasks) {
    if (!task) continue;
    if (task->host) SequenceHostAccess::Count(*task->host, -1);
    task->root.destroy();
  }
  // The tasks above skip ClearWait, so their waits are dropped here at once. nextId is kept, so an
  // old handle cannot match a task started after the reset.
  s.waitingPhysics = 0;
  s.waitingEndOfFrame = 0;
  s.holes = false;
}

}  // namespace engine
