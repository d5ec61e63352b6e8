#include <benchmark/benchmark.h>

#include "BenchMain.h"

#include <exception>

#include "data/tables/LanguageData.h"
#include "data/tables/WeaponData.h"

namespace {

// Reads and parses a shipped table the way its first reader does.
template <class Table>
void ReadTable(benchmark::State& state) {
  try {
    for (auto _ : state) {
      Table table;
      benchmark::DoNotOptimize(table.m_Num);
    }
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
  }
}

// Target: "Weapon.txt" read and parsed in <= 100 us.
void BM_ParseWeaponTable(benchmark::State& state) { ReadTable<WeaponData>(state); }
BENCHMARK(BM_ParseWeaponTable)->Unit(benchmark::kMicrosecond);

void BM_ParseLanguageTable(benchmark::State& state) { ReadTable<LanguageData>(state); }
BENCHMARK(BM_ParseLanguageTable)->Unit(benchmark::kMicrosecond);

}  // namespace

FPS_BENCHMARK_MAIN()
