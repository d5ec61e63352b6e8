#pragma once
#include <fstream>
#include <string>

#include "engine/core/LogSink.h"

namespace engine {

// Appends "Level: text" lines to a file, flushed per line so a crash keeps what came before it.
class FileLogSink : public LogSink {
 public:
  // Throws EngineError when the file cannot be opened for appending.
  explicit FileLogSink(const std::string& path);
  void Write(LogLevel level, std::string_view text) override;

 private:
  std::ofstream out_;
};

}  // namespace engine
