#pragma once
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/BatchWriter.h"

namespace services {

// Appends JSON lines to files on a thread of its own, so recording costs the game thread no
// system call. Lines are written in batches: when enough wait, on Flush, or every 50 ms. A file
// that would pass its cap is moved to "<file>.1" first, so one file and one older one remain.
class EventFileWriter {
 public:
  EventFileWriter();  // destroyed, it writes what waits, then stops

  void Append(std::filesystem::path file, nlohmann::ordered_json line);
  void Flush();
  void SetMaxFileBytes(std::uintmax_t bytes) { maxFileBytes_ = bytes; }

 private:
  using Line = std::pair<std::filesystem::path, nlohmann::ordered_json>;
  struct OpenFile {
    std::ofstream out;
    std::uintmax_t bytes = 0;
  };
  void Write(std::vector<Line>& batch);
  OpenFile& Open(const std::filesystem::path& path);
  void Rotate(const std::filesystem::path& path, OpenFile& file);

  std::atomic<std::uintmax_t> maxFileBytes_{std::numeric_limits<std::uintmax_t>::max()};
  std::map<std::filesystem::path, OpenFile> files_;  // writer thread only
  engine::BatchWriter<Line> writer_;                 // last: its thread uses files_
};

}  // namespace services
