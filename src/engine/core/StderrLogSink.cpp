/*
 * Prints entries to standard error; explicit lengths are passed because a string_view need not be
 * null-terminated.
 */
#include "engine/core/StderrLogSink.h"

#include <cstdio>

namespace engine {

void StderrLogSink::Write(LogLevel level, std::string_view text) {
  const std::string_view name = LogLevelName(level);
  std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(name.size()), name.data(),
               static_cast<int>(text.size()), text.data());
}

}  // namespace engine
