/*
 * Maps a log level to its display name; a value outside the enum reads as "Info".
 */
#include "engine/core/LogSink.h"

namespace engine {

std::string_view LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "Info";
    case LogLevel::Warning:
      return "Warning";
    case LogLevel::Error:
      return "Error";
  }
  return "Info";
}

}  // namespace engine
