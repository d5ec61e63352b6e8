#include <benchmark/benchmark.h>

#include "BenchMain.h"

#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/Runtime.h"

namespace {

using engine::SceneObject;
using engine::Sequence;

constexpr int kIdleComponents = 10000;
constexpr int kSequences = 1000;

// Has state and an Awake like a typical data holder, but no per-frame hook.
class Idle : public engine::Component {
 public:
  float value = 0.0f;
  void Awake() override { value = 1.0f; }
};

// The worst "idle" case: overrides Update and does nothing in it.
class EmptyUpdate : public engine::Component {
 public:
  void Update() override {}
};

class Looper : public engine::Component {
 public:
  int resumes = 0;

  Sequence EveryFrame() {
    for (;;) {
      ++resumes;
      co_await engine::NextFrame();
    }
  }

  // One of each wait kind a game keeps running: frames, scaled time, a condition, end of frame.
  Sequence Mixed(int kind) {
    for (;;) {
      ++resumes;
      switch (kind % 4) {
        case 0:
          co_await engine::NextFrame();
          break;
        case 1:
          co_await engine::WaitSeconds(0.05f);
          break;
        case 2:
          co_await engine::WaitUntil([this] { return resumes >= 0; });
          break;
        default:
          co_await engine::EndOfFrame();
          break;
      }
    }
  }
};

void CleanRuntime() {
  engine::StaticState::ResetAll();
  engine::Log::ClearSinks();
}

template <class T>
void FrameWithComponents(benchmark::State& state) {
  CleanRuntime();
  for (int i = 0; i < kIdleComponents; ++i) SceneObject::Create("idle")->AddComponent<T>();
  engine::Runtime::Run(2);  // past every Start
  for (auto _ : state) engine::Runtime::Step();
  state.SetItemsProcessed(state.iterations() * kIdleComponents);
  CleanRuntime();
}

void BM_FrameWith10000IdleComponents(benchmark::State& state) { FrameWithComponents<Idle>(state); }
void BM_FrameWith10000EmptyUpdates(benchmark::State& state) {
  FrameWithComponents<EmptyUpdate>(state);
}

template <bool mixed>
void FrameWithSequences(benchmark::State& state) {
  CleanRuntime();
  for (int i = 0; i < kSequences; ++i) {
    auto looper = SceneObject::Create("looper")->AddComponent<Looper>();
    looper->StartSequence(mixed ? looper->Mixed(i) : looper->EveryFrame());
  }
  engine::Runtime::Run(2);
  for (auto _ : state) engine::Runtime::Step();
  state.SetItemsProcessed(state.iterations() * kSequences);
  CleanRuntime();
}

void BM_FrameWith1000RunningSequences(benchmark::State& state) { FrameWithSequences<false>(state); }
void BM_FrameWith1000MixedWaitSequences(benchmark::State& state) {
  FrameWithSequences<true>(state);
}

}  // namespace

BENCHMARK(BM_FrameWith10000IdleComponents)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWith10000EmptyUpdates)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWith1000RunningSequences)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWith1000MixedWaitSequences)->Unit(benchmark::kMicrosecond);

FPS_BENCHMARK_MAIN()
