#include "engine/scene/FrameLoop.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/scene/ObjectRegistry.h"
#include "engine/scene/SequenceScheduler.h"

namespace engine {
namespace {

constexpr float kMaxRealDelta = 1.0f / 3.0f;
constexpr std::size_t kPhaseCount = 7;

// Held by pointer so a hook added while its phase runs cannot move the one running.
struct Hook {
  FrameHookId id;
  std::function<void()> run;
  bool removed = false;
};

struct FrameLoopState {
  FrameLoopState() {
    StaticState::Register([] { FrameLoop::Reset(); });
  }

  std::array<std::vector<std::unique_ptr<Hook>>, kPhaseCount> hooks;
  FrameHookId nextId = 1;
  // Scaled time not yet consumed by fixed steps; double so the remainder does not drift.
  double accumulator = 0.0;
  int fixedSteps = 0;
};

FrameLoopState& state() {
  static FrameLoopState s;
  return s;
}

void RunHooks(FramePhase phase) {
  auto& hooks = state().hooks[static_cast<std::size_t>(phase)];
  // Hooks added while the phase runs wait for the next time it comes round.
  const std::size_t count = hooks.size();
  bool anyRemoved = false;
  for (std::size_t i = 0; i < count; ++i) {
    Hook& hook = *hooks[i];
    if (!hook.removed) hook.run();
    anyRemoved = anyRemoved || hook.removed;
  }
  if (anyRemoved) std::erase_if(hooks, [](const auto& hook) { return hook->removed; });
}

void RunFixedSteps() {
  FrameLoopState& s = state();
  s.fixedSteps = 0;
  s.accumulator += Time::deltaTime();
  const float step = Time::fixedDeltaTime();
  if (step <= 0.0f) return;
  while (s.accumulator >= step) {
    s.accumulator -= step;
    ++s.fixedSteps;
    Time::BeginFixedStep();
    ObjectRegistry::RunFixedUpdates();
    SequenceScheduler::ResumePhysicsStep();
    RunHooks(FramePhase::PhysicsStep);
    Time::EndFixedStep();
  }
}

}  // namespace

FrameHookId FrameLoop::AddHook(FramePhase phase, std::function<void()> hook) {
  FrameLoopState& s = state();
  const FrameHookId id = s.nextId++;
  s.hooks[static_cast<std::size_t>(phase)].push_back(
      std::make_unique<Hook>(Hook{id, std::move(hook)}));
  return id;
}

void FrameLoop::RemoveHook(FrameHookId id) {
  // Only marked here: its phase may be running; the phase drops it when it next ends.
  for (auto& phase : state().hooks) {
    for (auto& hook : phase) {
      if (hook->id == id) hook->removed = true;
    }
  }
}

void FrameLoop::RunFrame(float realDeltaSeconds) {
  Time::BeginFrame(std::clamp(realDeltaSeconds, 0.0f, kMaxRealDelta));
  RunHooks(FramePhase::Input);
  RunHooks(FramePhase::SceneLoad);
  RunFixedSteps();
  ObjectRegistry::RunStartsAndUpdates();
  SequenceScheduler::ResumeFrame();
  RunHooks(FramePhase::AfterUpdate);
  RunHooks(FramePhase::Animation);
  ObjectRegistry::RunLateUpdates();
  RunHooks(FramePhase::Render);
  SequenceScheduler::ResumeEndOfFrame();
  RunHooks(FramePhase::EndOfFrame);
  ObjectRegistry::RunDeferredDestruction();
}

int FrameLoop::fixedStepsLastFrame() { return state().fixedSteps; }

void FrameLoop::Reset() {
  FrameLoopState& s = state();
  for (auto& phase : s.hooks) phase.clear();
  s.accumulator = 0.0;
  s.fixedSteps = 0;
}

}  // namespace engine
