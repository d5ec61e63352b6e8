#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "BenchMain.h"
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

// The store opens its file in WAL mode with synchronous=NORMAL: a set is a committed transaction
// that survives the program being killed; a power cut may lose the last few.
constexpr const char* kSetDurability =
    "each set committed, WAL + synchronous=NORMAL: survives a killed process, not a power cut";

// Target: median <= 50 us per committed set.
void BM_StoreSet(benchmark::State& state) {
  SaveFolder folder;
  engine::SqliteStore store(folder.file());
  Fill(store);
  int value = 0;
  for (auto _ : state) store.SetInt("PlayerModel_Coins", ++value);
  state.SetLabel(kSetDurability);
}
BENCHMARK(BM_StoreSet)->Repetitions(5)->ReportAggregatesOnly(true);

// Target: <= 1 us per read. The game's reads come from the store's in-memory copy.
void BM_StoreGetCached(benchmark::State& state) {
  SaveFolder folder;
  engine::SqliteStore store(folder.file());
  Fill(store);
  store.SetInt("PlayerModel_Coins", 1234);
  for (auto _ : state) benchmark::DoNotOptimize(store.GetInt("PlayerModel_Coins", 0));
  state.SetLabel("from the store's in-memory copy");
}
BENCHMARK(BM_StoreGetCached)->Repetitions(5)->ReportAggregatesOnly(true);

// What the same read costs when it goes to the file: a prepared query on a connection of its own,
// for comparison with the copy.
void BM_StoreGetFromSqlite(benchmark::State& state) {
  SaveFolder folder;
  {
    engine::SqliteStore store(folder.file());
    Fill(store);
    store.SetInt("PlayerModel_Coins", 1234);
  }
  sqlite3* db = nullptr;
  sqlite3_stmt* select = nullptr;
  if (sqlite3_open_v2(folder.file().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = ?1", -1, &select, nullptr) !=
          SQLITE_OK) {
    state.SkipWithError(sqlite3_errmsg(db));
    sqlite3_close(db);
    return;
  }
  sqlite3_bind_text(select, 1, "PlayerModel_Coins", -1, SQLITE_STATIC);
  for (auto _ : state) {
    if (sqlite3_step(select) == SQLITE_ROW) benchmark::DoNotOptimize(sqlite3_column_int(select, 0));
    sqlite3_reset(select);
  }
  state.SetLabel("a prepared SELECT on the save file");
  sqlite3_finalize(select);
  sqlite3_close(db);
}
BENCHMARK(BM_StoreGetFromSqlite)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

FPS_BENCHMARK_MAIN()
