#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BenchMain.h"
// The runner is an executable of its own; its sources are compiled into this benchmark so the
// same match is measured from inside.
#include "MatchRunner.h"
#include "engine/content/SceneFiles.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/MemoryStore.h"

namespace {

// Team frame medians by places a side, one per repetition, so each size can be set against the
// one half its size.
std::map<int, std::vector<double>>& TeamMediansByPlaces() {
  static std::map<int, std::vector<double>> medians;
  return medians;
}

double MedianOf(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Up to 60 simulated seconds of the match `options` sets up, with the physics steps' and
// navigation's share of every frame measured beside it. Returns the median frame.
double MeasureMinute(benchmark::State& state, MatchRunOptions options) {
  engine::Log::SetEnabled(false);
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
    return 0.0;
  }
  state.counters["frames"] = result.frames;
  state.counters["frame_ms_median"] = result.frameMsMedian;
  state.counters["frame_ms_p99"] = result.frameMsP99;
  state.counters["physics_nav_ms_median"] = result.engineMsMedian;
  state.counters["frame_per_physics_nav"] =
      result.engineMsTotal > 0.0 ? result.frameMsTotal / result.engineMsTotal : 0.0;
  return result.frameMsMedian;
}

// One match on Cargoship with `places` a side.
double MeasureMatchMinute(benchmark::State& state, const std::string& mode, int places) {
  MatchRunOptions options;
  options.mode = mode;
  options.map = "Cargoship";
  options.places = places;
  return MeasureMinute(state, options);
}

// A team match with `places` a side (9, 19, 39 and 79 bots beside the player). Targets: at every
// size the whole frame no more than 2 times the physics steps' and navigation's share of it,
// measured in the same frames; at 40 a side a median frame <= 0.5 ms, p99 <= 2 ms, and no more
// than 2.2 times the 20-a-side median. Other work on a shared machine can slow a single run of
// one size several times over, so each size plays three times: read the "_median" rows.
void BM_TeamMatch(benchmark::State& state) {
  const int places = static_cast<int>(state.range(0));
  const double median = MeasureMatchMinute(state, "Team", places);
  TeamMediansByPlaces()[places].push_back(median);
  state.counters["bots"] = 2 * places - 1;
  // The half size has played all its repetitions before this size starts.
  const auto half = TeamMediansByPlaces().find(places / 2);
  if (places % 2 == 0 && half != TeamMediansByPlaces().end()) {
    const double halfMedian = MedianOf(half->second);
    if (halfMedian > 0.0) state.counters["median_per_half_size"] = median / halfMedian;
  }
}
BENCHMARK(BM_TeamMatch)
    ->ArgName("places")
    ->Arg(5)
    ->Arg(10)
    ->Arg(20)
    ->Arg(40)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

// Target: median frame <= 0.15 ms, and the whole frame no more than 2 times the physics steps'
// and navigation's share of it, in a free-for-all of the player and nine bots.
void BM_FreeForAllMatchMinute(benchmark::State& state) { MeasureMatchMinute(state, "Personal", 5); }
BENCHMARK(BM_FreeForAllMatchMinute)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// Target: the whole frame no more than 2 times the physics steps' and navigation's share of it,
// on a PVE level with three bots alive at once (level 31, the player standing still so that all
// three stay) over its first minute.
void BM_PveLevelFrame(benchmark::State& state) {
  MatchRunOptions options;
  options.mode = "PVE";
  options.level = 31;
  options.standStill = true;
  MeasureMinute(state, options);
}
BENCHMARK(BM_PveLevelFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// Target: median frame <= 0.3 ms and the whole frame no more than 2 times the physics steps' and
// navigation's share of it, in the first minute of a battle royale on its largest map: the flight,
// the drop and the first fights of the player and all nineteen bots.
void BM_BattleRoyaleMatchMinute(benchmark::State& state) {
  MatchRunOptions options;
  options.mode = "BattleGrounds";
  options.map = "Bridge";
  MeasureMinute(state, options);
}
BENCHMARK(BM_BattleRoyaleMatchMinute)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Loads of the largest battle-royale map from a folder of its own holding the shipped scene and,
// when `baked`, the shipped mesh beside it; without it the load builds the mesh in memory.
void LoadLargestRoyaleMap(benchmark::State& state, bool baked) {
  constexpr const char* kMap = "Bridge";
  namespace fs = std::filesystem;
  const fs::path folder =
      fs::temp_directory_path() / ("fps-royale-load-" + std::to_string(getpid()));
  try {
    engine::StaticState::ResetAll();
    engine::Log::SetEnabled(false);
    // The map's own objects read saved settings as they start.
    engine::KeyValueStore::Install(std::make_shared<engine::MemoryStore>());
    engine::SceneFiles::Install();
    const fs::path shipped = engine::SceneFiles::folder();
    fs::create_directories(folder);
    std::ofstream(folder / "build.json") << R"({"scenes": [")" << kMap << R"("]})";
    fs::copy_file(shipped / (std::string(kMap) + ".json"), folder / (std::string(kMap) + ".json"),
                  fs::copy_options::overwrite_existing);
    if (baked) {
      fs::copy_file(shipped / (std::string(kMap) + ".nav"), folder / (std::string(kMap) + ".nav"),
                    fs::copy_options::overwrite_existing);
    }
    engine::SceneFiles::SetFolder(folder);
    for (auto _ : state) {
      engine::SceneManager::LoadScene(kMap);
      engine::Runtime::Step();
      if (!engine::NavMesh::isBuilt()) state.SkipWithError("no navigation mesh");
    }
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
  }
  fs::remove_all(folder);
  engine::StaticState::ResetAll();
}

// Target: the largest battle-royale map loaded with its baked mesh in <= 300 ms.
void BM_BattleRoyaleLargestMapLoad(benchmark::State& state) { LoadLargestRoyaleMap(state, true); }
BENCHMARK(BM_BattleRoyaleLargestMapLoad)->Iterations(5)->Unit(benchmark::kMillisecond);

// Beside it: the same load building the mesh in memory, as when the file is missing or stale.
void BM_BattleRoyaleLargestMapLoadBuildingItsMesh(benchmark::State& state) {
  LoadLargestRoyaleMap(state, false);
}
BENCHMARK(BM_BattleRoyaleLargestMapLoadBuildingItsMesh)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

}  // namespace

FPS_BENCHMARK_MAIN()
