#pragma once
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace services {

// Appends JSON lines to files on a thread of its own, so recording costs the game thread no
// system call. Lines are written in batches: when enough wait, on Flush, or every 50 ms.
class EventFileWriter {
 public:
  EventFileWriter();
  ~EventFileWriter();  // writes what waits, then stops
  EventFileWriter(const EventFileWriter&) = delete;
  EventFileWriter& operator=(const EventFileWriter&) = delete;

  void Append(std::filesystem::path file, nlohmann::ordered_json line);
  void Flush();

 private:
  using Line = std::pair<std::filesystem::path, nlohmann::ordered_json>;
  void Run();
  void Write(std::vector<Line>& batch);

  std::mutex lock_;
  std::condition_variable wake_;
  std::condition_variable written_;
  std::vector<Line> waiting_;
  std::size_t appended_ = 0;
  std::size_t done_ = 0;
  bool stop_ = false;
  bool flushing_ = false;
  std::map<std::filesystem::path, std::ofstream> files_;  // writer thread only
  std::thread thread_;
};

}  // namespace services
