#include "engine/store/SqliteStore.h"

#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace {

enum class ValueType { Int = 0, Float = 1, String = 2 };

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";

bool IsNotADatabase(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string UnixSecondsNow() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count());
}

// Rename never replaces an earlier aside copy: a second bad file in the same second gets a suffix.
std::filesystem::path FreeAsidePath(const std::filesystem::path& path) {
  const std::string base = path.string() + ".corrupt-" + UnixSecondsNow();
  std::filesystem::path candidate = base;
  for (int n = 1; std::filesystem::exists(candidate) || std::filesystem::exists(base + "-wal"); ++n)
    candidate = base + "-" + std::to_string(n);
  return candidate;
}

// The stored value as its declared kind, or nothing when the row holds something else: text
// where a number belongs, a float that is not finite, a kind code we never write.
std::optional<MemoryStore::Value> ReadValue(sqlite3_stmt* row) {
  const int stored = sqlite3_column_type(row, 2);
  switch (sqlite3_column_int(row, 1)) {
    case static_cast<int>(ValueType::Int):
      if (stored == SQLITE_INTEGER)
        return MemoryStore::Value(std::int64_t{sqlite3_column_int64(row, 2)});
      break;
    case static_cast<int>(ValueType::Float): {
      if (stored != SQLITE_FLOAT && stored != SQLITE_INTEGER) break;
      const double value = sqlite3_column_double(row, 2);
      if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) break;
      return MemoryStore::Value(static_cast<float>(value));
    }
    case static_cast<int>(ValueType::String):
      if (stored == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
        return MemoryStore::Value(std::string(text ? text : "", sqlite3_column_bytes(row, 2)));
      }
      break;
    default:
      break;
  }
  return std::nullopt;
}

std::string Describe(sqlite3_stmt* row) {
  static const char* const kStored[] = {"",     "an integer", "a real number",
                                        "text", "a blob",     "null"};
  const int stored = sqlite3_column_type(row, 2);
  return std::string(kStored[stored >= 1 && stored <= 5 ? stored : 0]) + " under kind " +
         std::to_string(sqlite3_column_int(row, 1));
}

// A file: URI of the path, with the characters that a URI gives meaning escaped.
std::string UriPath(const std::filesystem::path& path) {
  std::string out;
  for (const char c : std::filesystem::absolute(path).string()) {
    if (c == '%' || c == '?' || c == '#') {
      static const char kHex[] = "0123456789ABCDEF";
      out += '%';
      out += kHex[static_cast<unsigned char>(c) >> 4];
      out += kHex[static_cast<unsigned char>(c) & 0xf];
    } else {
      out += c;
    }
  }
  return out;
}

void RenameIfPresent(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code ec;
  if (std::filesystem::exists(from, ec)) std::filesystem::rename(from, to, ec);
}

}  // namespace

SqliteStore::SqliteStore(std::filesystem::path path) : path_(std::move(path)) {
  std::error_code ec;
  if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
  if (std::filesystem::is_directory(path_, ec)) MoveAside("it is a folder");
  const int rc = Open();
  if (rc == SQLITE_OK) return;
  const std::string reason = !problem_.empty() ? problem_
                             : db_             ? sqlite3_errmsg(db_)
                                               : sqlite3_errstr(rc);
  Close();
  cache_.DeleteAll();
  if (IsNotADatabase(rc)) {
    MoveAside(reason);
    if (Open() == SQLITE_OK) return;
    Log::Error("store: cannot create a fresh save file " + path_.string() +
               "; keys are kept in memory only");
    Close();
    cache_.DeleteAll();
    return;
  }
  // A save that cannot be written still holds the player's progress: read it, keep no changes.
  if (OpenReadOnly()) {
    Log::Error("store: save file " + path_.string() + " cannot be written (" + reason +
               "); its saved values are read, but changes will not be kept");
    return;
  }
  Log::Error("store: cannot open save file " + path_.string() + " (" + reason +
             "); keys are kept in memory only");
}

SqliteStore::~SqliteStore() { Close(); }

std::filesystem::path SqliteStore::DefaultPath(std::string_view game) {
  std::filesystem::path base;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = std::filesystem::path(home) / ".local" / "share";
  } else {
    base = std::filesystem::temp_directory_path();
  }
  return base / std::string(game) / "save.db";
}

int SqliteStore::Open() {
  problem_.clear();
  int rc =
      sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return rc;
  // A file without write permission opens for reading only, and every Set would fail.
  if (sqlite3_db_readonly(db_, "main") == 1) {
    problem_ = "the file is read-only";
    return SQLITE_READONLY;
  }
  sqlite3_busy_timeout(db_, 2000);
  // In WAL mode NORMAL hands each commit to the OS before Set returns, so a killed
  // process loses nothing; only a power cut may drop the newest commits, never corrupt the file.
  // FULL would fsync every Set, at several hundred microseconds each.
  rc = sqlite3_exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL", nullptr, nullptr,
                    nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) rc = CheckColumns();
  if (rc == SQLITE_OK) rc = Prepare();
  if (rc == SQLITE_OK) rc = LoadAll();
  return rc;
}

// Another program's table of the same name is no save of ours: it is moved aside like a corrupt
// file rather than left to fail every write.
int SqliteStore::CheckColumns() {
  sqlite3_stmt* info = nullptr;
  int rc = sqlite3_prepare_v2(db_, "SELECT name FROM pragma_table_info('kv')", -1, &info, nullptr);
  std::string columns;
  while (rc == SQLITE_OK && (rc = sqlite3_step(info)) == SQLITE_ROW) {
    rc = SQLITE_OK;
    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(info, 0));
    columns += (columns.empty() ? "" : ",") + std::string(name ? name : "");
  }
  sqlite3_finalize(info);
  if (rc != SQLITE_DONE) return rc;
  if (columns == "key,type,value") return SQLITE_OK;
  problem_ = "its table kv has the columns " + columns + ", not key,type,value";
  return SQLITE_NOTADB;
}

bool SqliteStore::OpenReadOnly() {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path_, ec)) return false;
  // Plain read-only first, so a journal beside the file is still applied; a folder without
  // write permission cannot hold the journal's index, so then the file is read as it stands.
  for (const bool immutable : {false, true}) {
    const std::string uri = "file:" + UriPath(path_) + (immutable ? "?immutable=1" : "");
    int rc = sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc == SQLITE_OK) rc = LoadAll();
    // Everything is in memory now; the connection would only hold the file open.
    Close();
    if (rc == SQLITE_OK) return true;
    cache_.DeleteAll();
  }
  return false;
}

int SqliteStore::Prepare() {
  const struct {
    const char* sql;
    sqlite3_stmt** statement;
  } statements[] = {
      {"INSERT INTO kv (key, type, value) VALUES (?1, ?2, ?3) "
       "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
       &upsert_},
      {"DELETE FROM kv WHERE key = ?1", &delete_},
      {"DELETE FROM kv", &deleteAll_},
  };
  for (const auto& s : statements) {
    const int rc =
        sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.statement, nullptr);
    if (rc != SQLITE_OK) return rc;
  }
  return SQLITE_OK;
}

int SqliteStore::LoadAll() {
  sqlite3_stmt* select = nullptr;
  int rc = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM kv", -1, &select, nullptr);
  while (rc == SQLITE_OK && (rc = sqlite3_step(select)) == SQLITE_ROW) {
    rc = SQLITE_OK;
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    const std::string_view name(key ? key : "", sqlite3_column_bytes(select, 0));
    if (auto value = ReadValue(select)) {
      cache_.Put(name, std::move(*value));
    } else {
      // Left out, so every read of the key gives the caller's default instead of a silent 0.
      Log::Error("store: key \"" + std::string(name) + "\" in " + path_.string() + " holds " +
                 Describe(select) + "; it reads as its default");
    }
  }
  sqlite3_finalize(select);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void SqliteStore::Close() {
  for (sqlite3_stmt** statement : {&upsert_, &delete_, &deleteAll_}) {
    sqlite3_finalize(*statement);
    *statement = nullptr;
  }
  sqlite3_close(db_);
  db_ = nullptr;
}

void SqliteStore::MoveAside(const std::string& reason) {
  std::error_code exists;
  if (!std::filesystem::exists(path_, exists)) return;
  const std::filesystem::path aside = FreeAsidePath(path_);
  std::error_code ec;
  std::filesystem::rename(path_, aside, ec);
  if (ec) {
    Log::Error("store: save file " + path_.string() + " is not a database (" + reason +
               ") and could not be moved to " + aside.string() + ": " + ec.message());
    return;
  }
  // A stale journal must not be replayed onto the fresh file.
  RenameIfPresent(path_.string() + "-wal", aside.string() + "-wal");
  RenameIfPresent(path_.string() + "-shm", aside.string() + "-shm");
  Log::Error("store: save file " + path_.string() + " is not a database (" + reason +
             "); moved it to " + aside.string() + " and started a fresh save");
}

bool SqliteStore::HasKey(std::string_view key) const { return cache_.HasKey(key); }

int SqliteStore::GetInt(std::string_view key, int defaultValue) const {
  return cache_.GetInt(key, defaultValue);
}

std::int64_t SqliteStore::GetLong(std::string_view key, std::int64_t defaultValue) const {
  return cache_.GetLong(key, defaultValue);
}

float SqliteStore::GetFloat(std::string_view key, float defaultValue) const {
  return cache_.GetFloat(key, defaultValue);
}

std::string SqliteStore::GetString(std::string_view key, std::string_view defaultValue) const {
  return cache_.GetString(key, defaultValue);
}

void SqliteStore::SetInt(std::string_view key, int value) { Write(key, std::int64_t{value}); }

void SqliteStore::SetLong(std::string_view key, std::int64_t value) { Write(key, value); }

void SqliteStore::SetFloat(std::string_view key, float value) { Write(key, value); }

void SqliteStore::SetString(std::string_view key, std::string_view value) {
  Write(key, std::string(value));
}

void SqliteStore::Write(std::string_view key, const MemoryStore::Value& value) {
  cache_.Put(key, value);
  if (!db_) return;
  sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  sqlite3_bind_int(upsert_, 2, static_cast<int>(value.index()));
  if (const std::int64_t* i = std::get_if<std::int64_t>(&value)) {
    sqlite3_bind_int64(upsert_, 3, *i);
  } else if (const float* f = std::get_if<float>(&value)) {
    sqlite3_bind_double(upsert_, 3, *f);
  } else {
    const std::string& s = std::get<std::string>(value);
    sqlite3_bind_text(upsert_, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
  }
  Run(upsert_, key);
}

void SqliteStore::DeleteKey(std::string_view key) {
  cache_.DeleteKey(key);
  if (!db_) return;
  sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  Run(delete_, key);
}

void SqliteStore::DeleteAll() {
  cache_.DeleteAll();
  if (db_) Run(deleteAll_, "all keys");
}

void SqliteStore::Save() {
  if (db_) sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

void SqliteStore::Run(sqlite3_stmt* statement, std::string_view what) {
  const int rc = sqlite3_step(statement);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  // Log and play on: the value is still in memory for this run. A full disk fails every write,
  // so only the first failure and the recovery are logged.
  if (rc != SQLITE_DONE) {
    if (!writesFailing_)
      Log::Error("store: cannot write " + std::string(what) + " to " + path_.string() + ": " +
                 sqlite3_errmsg(db_) + "; later failures are not logged until a write works");
    writesFailing_ = true;
  } else if (writesFailing_) {
    Log::Info("store: writes to " + path_.string() + " work again");
    writesFailing_ = false;
  }
}

}  // namespace engine
