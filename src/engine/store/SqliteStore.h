#pragma once
#include <filesystem>
#include <string>

#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The game's save: one SQLite file in WAL mode. Every Set is its own committed
// transaction, so a killed process never loses a write that returned. Reads come
// from an in-memory copy that every write goes through.
class SqliteStore : public KeyValueStore {
 public:
  // Opens or creates the file, creating its folder. A file that is not a usable
  // database, a folder in its place or a table of other columns is renamed aside (never
  // deleted), logged, and a fresh one started. A save that cannot be written is read, logged
  // once, and changes stay in memory. A stored value of the wrong kind is logged and left out.
  explicit SqliteStore(std::filesystem::path path);
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  // $XDG_DATA_HOME/<game>/save.db, or ~/.local/share/<game>/save.db.
  static std::filesystem::path DefaultPath(std::string_view game);

  const std::filesystem::path& path() const { return path_; }
  // False when changes are not saved (no file could be opened, or it is read-only): play goes
  // on, but only in memory.
  bool persistent() const { return db_ != nullptr; }
  // False while the latest write failed: the value is in memory only.
  bool lastWriteOk() const { return !writesFailing_; }

  bool HasKey(std::string_view key) const override;
  int GetInt(std::string_view key, int defaultValue = 0) const override;
  std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0) const override;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;

  void SetInt(std::string_view key, int value) override;
  void SetLong(std::string_view key, std::int64_t value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;

  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  void Save() override;

 private:
  int Open();
  int CheckColumns();
  int Prepare();
  int LoadAll();
  bool OpenReadOnly();
  void Close();
  void MoveAside(const std::string& reason);
  void Write(std::string_view key, const MemoryStore::Value& value);
  void Run(sqlite3_stmt* statement, std::string_view what);

  std::filesystem::path path_;
  std::string problem_;  // why the last Open failed, when SQLite's own message would not say
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
  bool writesFailing_ = false;  // a failed write was logged and none has worked since
  MemoryStore cache_;
};

}  // namespace engine
