#pragma once
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/LogSink.h"

namespace engine {

// Hands lines to another sink from a thread of its own, so a line costs the logging thread no
// system call. Lines go out in order, in batches: when many wait, or every 20 ms; all that
// waits is written before the sink is destroyed.
class BackgroundLogSink : public LogSink {
 public:
  explicit BackgroundLogSink(std::shared_ptr<LogSink> inner);
  ~BackgroundLogSink() override;
  BackgroundLogSink(const BackgroundLogSink&) = delete;
  BackgroundLogSink& operator=(const BackgroundLogSink&) = delete;

  void Write(LogLevel level, std::string_view text) override;
  // Blocks until every line written so far has reached the inner sink.
  void Flush();

 private:
  void Run();

  std::shared_ptr<LogSink> inner_;
  std::mutex lock_;
  std::condition_variable wake_;
  std::condition_variable written_;
  std::vector<std::pair<LogLevel, std::string>> waiting_;
  std::size_t queued_ = 0;
  std::size_t done_ = 0;
  bool stop_ = false;
  bool flushing_ = false;
  std::thread thread_;
};

}  // namespace engine
