// Event2 on the game thread with the log on: 10,000 events a run, the analytics service ready
// (each event also releases through the main-thread queue) and not ready (each one waits in the
// queue). The target is 2 us an event or less.
#include <benchmark/benchmark.h>

#include "BenchMain.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/BackgroundLogSink.h"
#include "engine/core/FileLogSink.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/store/MemoryStore.h"
#include "sdk/MainThreadExecuter.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/cloud/CloudMgr.h"

namespace {

constexpr int kEvents = 10000;

// Names as the game makes them, some past the 39-character cut and some with dots.
std::vector<std::string> Names() {
  std::vector<std::string> names;
  for (int i = 0; i < kEvents; ++i) {
    std::string name = "AD_Itt_TriggerShow_" + std::to_string(i);
    if (i % 3 == 0) name += ".placement.GamePanel.after_the_match";
    names.push_back(std::move(name));
  }
  return names;
}

// A clean runtime whose log writes to a file off the game thread, as the game's log does.
void FreshRuntime() {
  engine::StaticState::ResetAll();
  engine::KeyValueStore::Install(std::make_shared<engine::MemoryStore>());
  engine::Log::ClearSinks();
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "fps-sdk-bench.log";
  engine::Log::AddSink(
      std::make_shared<engine::BackgroundLogSink>(std::make_shared<engine::FileLogSink>(file)));
  engine::Log::SetEnabled(true);
  MainThreadExecuter::Instance();
}

void Event2(benchmark::State& state, bool ready) {
  const std::vector<std::string> names = Names();
  for (auto _ : state) {
    state.PauseTiming();
    FreshRuntime();
    HxSDK::CloudMgr::Instance().CloudInitialized = ready;
    state.ResumeTiming();
    for (const std::string& name : names) HxSDK::Analytics::Analytics::Event2(name);
    state.PauseTiming();
    // The sends that the ready service queued run in the next frame, outside the measure.
    engine::StaticState::ResetAll();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kEvents);
  state.counters["time_per_event"] =
      benchmark::Counter(static_cast<double>(state.iterations() * kEvents),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void Event2ServiceReady(benchmark::State& state) { Event2(state, true); }
void Event2ServiceNotReady(benchmark::State& state) { Event2(state, false); }

BENCHMARK(Event2ServiceReady)->Unit(benchmark::kMillisecond);
BENCHMARK(Event2ServiceNotReady)->Unit(benchmark::kMillisecond);

}  // namespace

FPS_BENCHMARK_MAIN()
