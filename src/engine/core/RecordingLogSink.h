#pragma once
#include <string>
#include <vector>

#include "engine/core/LogSink.h"

namespace engine {

struct LogLine {
  LogLevel level;
  std::string text;
};

// Keeps every line for tests to inspect.
class RecordingLogSink : public LogSink {
 public:
  void Write(LogLevel level, std::string_view text) override;
  const std::vector<LogLine>& lines() const { return lines_; }
  // True when some line's text contains `text`.
  bool Contains(std::string_view text) const;
  // True when some line of this level has exactly this text.
  bool Contains(LogLevel level, std::string_view text) const;
  void Clear() { lines_.clear(); }

 private:
  std::vector<LogLine> lines_;
};

}  // namespace engine
