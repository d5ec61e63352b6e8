#pragma once
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// "Info", "Warning" or "Error".
std::string_view LogLevelName(LogLevel level);

// Where log lines go. Called on the thread that logs, under the log's lock.
class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(LogLevel level, std::string_view text) = 0;
};

}  // namespace engine
