#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace services {

struct ServiceRecord {
  std::string kind;  // "event", "design", "progression", "call", ...
  std::string name;
  nlohmann::ordered_json data;
};

// What one stand-in was asked: kept in memory for tests and, once a folder is set, appended to
// "<folder>/<service>.jsonl", one JSON object a line, written off the game thread. A long run
// must not fill memory or the disk: memory keeps the newest records, and a file that reaches its
// cap moves to "<service>.jsonl.1" (replacing the one before) and starts again.
class ServiceLog {
 public:
  // The newest records a log keeps in memory, more than any check of a run looks back.
  static constexpr std::size_t kKeptRecords = 1000;
  static constexpr std::uintmax_t kMaxFileBytes = 4 << 20;

  explicit ServiceLog(std::string service);

  // Main thread.
  void Record(std::string kind, std::string name,
              nlohmann::ordered_json data = nlohmann::ordered_json::object());
  const std::deque<ServiceRecord>& records() const { return records_; }
  // The names of the records of one kind, oldest first.
  std::vector<std::string> Names(std::string_view kind) const;
  const std::string& service() const { return service_; }

  // An empty folder keeps records in memory only (the start of every run and test).
  static void SetFolder(std::filesystem::path folder, std::uintmax_t maxFileBytes = kMaxFileBytes);
  static void UseFolderIfUnset(std::filesystem::path folder);
  // Blocks until every line recorded so far is in its file.
  static void Flush();

 private:
  std::string service_;
  std::deque<ServiceRecord> records_;
};

}  // namespace services
