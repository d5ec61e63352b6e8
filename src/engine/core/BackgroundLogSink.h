#pragma once
#include <memory>
#include <string>
#include <utility>

#include "engine/core/BatchWriter.h"
#include "engine/core/LogSink.h"

namespace engine {

// Hands lines to another sink from a thread of its own, so a line costs the logging thread no
// system call. Lines go out in order, in batches: when many wait, or every 20 ms; all that
// waits is written before the sink is destroyed.
class BackgroundLogSink : public LogSink {
 public:
  explicit BackgroundLogSink(std::shared_ptr<LogSink> inner);

  void Write(LogLevel level, std::string_view text) override;
  // Blocks until every line written so far has reached the inner sink.
  void Flush();

 private:
  using Line = std::pair<LogLevel, std::string>;

  std::shared_ptr<LogSink> inner_;
  BatchWriter<Line> writer_;
};

}  // namespace engine
