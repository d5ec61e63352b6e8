/*
 * Opens the file in append mode, keeping earlier content, and pushes each line out of the stream's
 * buffer before Write returns.
 */
#include "engine/core/FileLogSink.h"

#include "engine/core/EngineError.h"

namespace engine {

FileLogSink::FileLogSink(const std::string& path) : out_(path, std::ios::app) {
  if (!out_) throw EngineError("cannot open log file " + path);
}

void FileLogSink::Write(LogLevel level, std::string_view text) {
  out_ << LogLevelName(level) << ": " << text << '\n';
  out_.flush();
}

}  // namespace engine
