#pragma once
#include <filesystem>
#include <fstream>
#include <map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/BatchWriter.h"

namespace services {

// Appends JSON lines to files on a thread of its own, so recording costs the game thread no
// system call. Lines are written in batches: when enough wait, on Flush, or every 50 ms.
class EventFileWriter {
 public:
  EventFileWriter();  // destroyed, it writes what waits, then stops

  void Append(std::filesystem::path file, nlohmann::ordered_json line);
  void Flush();

 private:
  using Line = std::pair<std::filesystem::path, nlohmann::ordered_json>;
  void Write(std::vector<Line>& batch);

  std::map<std::filesystem::path, std::ofstream> files_;  // writer thread only
  engine::BatchWriter<Line> writer_;                      // last: its thread uses files_
};

}  // namespace services
