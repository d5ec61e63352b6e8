#pragma once
#include "engine/core/LogSink.h"

namespace engine {

// One "Level: text" line per entry on standard error.
class StderrLogSink : public LogSink {
 public:
  void Write(LogLevel level, std::string_view text) override;
};

}  // namespace engine
