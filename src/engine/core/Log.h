#pragma once
#include <memory>
#include <string_view>

#include "engine/core/LogSink.h"

namespace engine {

// The game's log. Starts enabled with one sink, stderr written off the calling thread; switched
// off, no sink sees anything.
class Log {
 public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  static void SetEnabled(bool enabled);
  static bool IsEnabled();

  static void AddSink(std::shared_ptr<LogSink> sink);
  static void RemoveSink(const std::shared_ptr<LogSink>& sink);
  static void ClearSinks();
  // Back to enabled with only the stderr sink.
  static void Reset();
};

}  // namespace engine
