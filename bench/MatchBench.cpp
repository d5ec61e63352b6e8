#include <benchmark/benchmark.h>

#include <exception>
#include <string>

// The runner is an executable of its own; its sources are compiled into this benchmark so the
// same match is measured from inside.
#include "MatchRunner.h"
#include "engine/core/Log.h"

namespace {

// 60 simulated seconds of one match on Cargoship, with the physics steps' and navigation's share
// of every frame measured beside it.
void MeasureMatchMinute(benchmark::State& state, const std::string& mode) {
  engine::Log::SetEnabled(false);
  MatchRunOptions options;
  options.mode = mode;
  options.map = "Cargoship";
  options.seed = 1;
  options.maxSeconds = 60.0f;
  options.probeEngine = true;
  MatchRunResult result;
  try {
    for (auto _ : state) {
      result = MatchRunner(options).Run();
      state.SetIterationTime(result.frameMsTotal / 1000.0);
    }
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
    return;
  }
  state.counters["frames"] = result.frames;
  state.counters["frame_ms_median"] = result.frameMsMedian;
  state.counters["frame_ms_p99"] = result.frameMsP99;
  state.counters["physics_nav_ms_median"] = result.engineMsMedian;
  state.counters["frame_per_physics_nav"] =
      result.engineMsTotal > 0.0 ? result.frameMsTotal / result.engineMsTotal : 0.0;
}

// Target: median frame <= 0.5 ms, and the whole frame no more than 3 times the physics steps'
// and navigation's share of it, in a 5-a-side team match.
void BM_TeamMatchMinute(benchmark::State& state) { MeasureMatchMinute(state, "Team"); }
BENCHMARK(BM_TeamMatchMinute)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// Target: median frame <= 0.15 ms, and the whole frame no more than 2 times the physics steps'
// and navigation's share of it, in a free-for-all of the player and nine bots.
void BM_FreeForAllMatchMinute(benchmark::State& state) { MeasureMatchMinute(state, "Personal"); }
BENCHMARK(BM_FreeForAllMatchMinute)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
