#include <benchmark/benchmark.h>

#include <vector>

#include "BenchMain.h"

#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Transform.h"

namespace {

using engine::Quaternion;
using engine::SceneObject;
using engine::Sequence;
using engine::Transform;
using engine::Vector3;

constexpr int kIdleComponents = 10000;
constexpr int kSequences = 1000;
constexpr int kRigs = 80;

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

// A figure's skeleton: the bones in parent-first order, each naming its parent's index, and
// whether the physics keeps a collider on it.
struct Bone {
  int parent;
  bool collider;
};
constexpr Bone kSkeleton[] = {
    {-1, true}, {0, false}, {1, true},   {2, true},   {3, true},   {4, false},  {5, true},
    {4, false}, {7, true},  {8, true},   {9, true},   {10, false}, {4, false},  {12, true},
    {13, true}, {14, true}, {15, false}, {2, true},   {17, true},  {18, true},  {19, false},
    {2, true},  {21, true}, {22, true},  {23, false}, {10, false}, {15, false}, {6, false},
};

struct Rig {
  Transform* root;
  std::vector<Transform*> bones;
  std::vector<Transform*> colliders;
};

Rig BuildRig(int index) {
  Rig rig;
  rig.root = &SceneObject::Create("rig")->transform();
  rig.root->SetPosition({static_cast<float>(index), 0.0f, 0.0f});
  for (const Bone& bone : kSkeleton) {
    Transform& parent = bone.parent < 0 ? *rig.root : *rig.bones[bone.parent];
    Transform& made = SceneObject::Create("bone")->transform();
    made.SetParent(engine::Ref<Transform>(parent), false);
    made.SetLocalPosition({0.0f, 0.1f, 0.02f});
    rig.bones.push_back(&made);
    if (bone.collider) rig.colliders.push_back(&made);
  }
  return rig;
}

// What a crowd of figures costs the scene each frame: the walker moves and turns the root, the
// animation turns every bone, and the physics reads back each collider bone's world pose.
void BM_RigCrowdFrame(benchmark::State& state) {
  CleanRuntime();
  std::vector<Rig> rigs;
  for (int i = 0; i < kRigs; ++i) rigs.push_back(BuildRig(i));
  // Poses made ahead, so the loop measures the scene and not the trigonometry.
  std::vector<Quaternion> poses;
  for (int i = 0; i < 64; ++i)
    poses.push_back(Quaternion::Euler(static_cast<float>(i), 0.0f, 0.0f));
  std::size_t frame = 0;
  for (auto _ : state) {
    ++frame;
    for (Rig& rig : rigs) {
      rig.root->SetPosition(rig.root->position() + Vector3{0.0f, 0.0f, 0.01f});
      rig.root->SetRotation(poses[frame % poses.size()]);
      for (std::size_t b = 0; b < rig.bones.size(); ++b) {
        rig.bones[b]->SetLocalRotation(poses[(frame + b) % poses.size()]);
      }
    }
    float sum = 0.0f;
    for (const Rig& rig : rigs) {
      for (const Transform* collider : rig.colliders) {
        sum += collider->lossyScale().x + collider->position().y + collider->rotation().w;
      }
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kRigs);
  CleanRuntime();
}

}  // namespace

BENCHMARK(BM_FrameWith10000IdleComponents)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWith10000EmptyUpdates)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWith1000RunningSequences)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWith1000MixedWaitSequences)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RigCrowdFrame)->Unit(benchmark::kMicrosecond);

FPS_BENCHMARK_MAIN()
