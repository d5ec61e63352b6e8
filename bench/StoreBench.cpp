#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/store/SqliteStore.h"

namespace {

// A save in a fresh temp folder, holding a realistic number of keys.
class SaveFolder {
 public:
  SaveFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "store-bench-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
  }
  ~SaveFolder() { std::filesystem::remove_all(folder_); }
  std::filesystem::path file() const { return folder_ / "save.db"; }

 private:
  std::filesystem::path folder_;
};

void Fill(engine::SqliteStore& store) {
  for (int i = 0; i < 200; ++i) store.SetInt("Weapon_" + std::to_string(i) + "_Level", i);
}

// Target: median <= 50 us per committed set.
void BM_StoreSet(benchmark::State& state) {
  SaveFolder folder;
  engine::SqliteStore store(folder.file());
  Fill(store);
  int value = 0;
  for (auto _ : state) store.SetInt("PlayerModel_Coins", ++value);
}
BENCHMARK(BM_StoreSet)->Repetitions(5)->ReportAggregatesOnly(true);

// Target: <= 1 us per read.
void BM_StoreGet(benchmark::State& state) {
  SaveFolder folder;
  engine::SqliteStore store(folder.file());
  Fill(store);
  store.SetInt("PlayerModel_Coins", 1234);
  for (auto _ : state) benchmark::DoNotOptimize(store.GetInt("PlayerModel_Coins", 0));
}
BENCHMARK(BM_StoreGet)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
