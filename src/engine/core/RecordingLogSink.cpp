/*
 * Copies log entries into a list in memory and answers searches over it with a linear scan.
 */
#include "engine/core/RecordingLogSink.h"

#include <algorithm>

namespace engine {

void RecordingLogSink::Write(LogLevel level, std::string_view text) {
  // The view is copied into an owned string, so the entry outlives the caller's buffer.
  lines_.push_back({level, std::string(text)});
}

bool RecordingLogSink::Contains(std::string_view text) const {
  return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& line) {
    return line.text.find(text) != std::string::npos;
  });
}

bool RecordingLogSink::Contains(LogLevel level, std::string_view text) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const LogLine& line) { return line.level == level && line.text == text; });
}

}  // namespace engine
