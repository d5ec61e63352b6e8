#include <benchmark/benchmark.h>

#include "BenchMain.h"

#include <exception>
#include <vector>

#include "engine/content/SceneFiles.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavWorld.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace {

using engine::NavMeshAgent;
using engine::Ref;
using engine::Vector3;

constexpr int kAgents = 20;
constexpr float kFrame = 1.0f / 60.0f;

// The test arena loaded, its mesh built from the scene.
bool LoadArena() {
  engine::StaticState::ResetAll();
  engine::Log::ClearSinks();
  engine::SceneFiles::Install();
  engine::SceneManager::LoadScene("TestArena");
  engine::Runtime::Step();
  return engine::NavMesh::isBuilt();
}

// Two points per agent on the southern floor, walked between back and forth.
Vector3 End(int agent, int which) {
  const float x = -18.0f + 1.8f * static_cast<float>(agent);
  return {x, 0.0f, which == 0 ? -18.0f : 6.0f};
}

// Target: 20 agents moved one frame in <= 0.2 ms.
void BM_TwentyAgentsUpdate(benchmark::State& state) {
  try {
    if (!LoadArena()) return state.SkipWithError("no navigation mesh");
    std::vector<Ref<NavMeshAgent>> agents;
    std::vector<int> legs(kAgents, 0);
    for (int i = 0; i < kAgents; ++i) {
      Ref<engine::SceneObject> object = engine::SceneObject::Create("Agent");
      object->transform().SetPosition(End(i, 0));
      agents.push_back(object->AddComponent<NavMeshAgent>());
      agents.back()->SetDestination(End(i, 1));
    }
    for (auto _ : state) {
      engine::NavWorld::Get().UpdateAgents(kFrame);
      for (int i = 0; i < kAgents; ++i) {
        if (agents[i]->velocity().sqrMagnitude() > 0) continue;
        legs[i] ^= 1;
        agents[i]->SetDestination(End(i, legs[i] ^ 1));
      }
    }
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
  }
  engine::StaticState::ResetAll();
}
BENCHMARK(BM_TwentyAgentsUpdate)->Unit(benchmark::kMicrosecond);

// Target: one path query across the arena, through the wall's detour and over the gap's link,
// in <= 50 us.
void BM_PathQueryAcrossArena(benchmark::State& state) {
  try {
    if (!LoadArena()) return state.SkipWithError("no navigation mesh");
    engine::NavMeshPath path;
    for (auto _ : state) {
      engine::NavMesh::CalculatePath({-18, 0, -18}, {18, 0, 18}, engine::NavMesh::AllAreas, path);
      benchmark::DoNotOptimize(path.corners().data());
    }
    if (path.status() != engine::NavMeshPathStatus::PathComplete) {
      state.SkipWithError("the path does not cross the arena");
    }
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
  }
  engine::StaticState::ResetAll();
}
BENCHMARK(BM_PathQueryAcrossArena)->Unit(benchmark::kMicrosecond);

}  // namespace

FPS_BENCHMARK_MAIN()
