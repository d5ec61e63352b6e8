#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "engine/content/SceneFiles.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/scene/Runtime.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "engine/window/ArenaScene.h"
#include "engine/window/GameWindow.h"

using namespace engine;

namespace {

// The test arena under a 40-widget HUD, drawn and presented at 1280x720 in a hidden window (the
// offscreen driver needs no display). One iteration is one whole frame; "fps" is the rate.
void BM_ArenaWithHudFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  StaticState::ResetAll();
  Log::ClearSinks();
  KeyValueStore::Install(std::make_shared<MemoryStore>());
  SceneFiles::Install();
  WindowSettings settings;
  settings.hidden = true;
  GameWindow window(settings);
  arena::Load();
  Runtime::Step();
  arena::MakeHud(40);
  Runtime::Step();
  for (auto _ : state) {
    Runtime::Step();
    window.window().Present();
  }
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  StaticState::ResetAll();
}
BENCHMARK(BM_ArenaWithHudFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
