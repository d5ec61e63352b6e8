#pragma once
#include <charconv>
#include <string>

namespace HxSDK::Ad {

// The shortest text that reads back as the same number, for log lines of files that also draw
// interface text (whose class shares the engine's number-text name).
inline std::string NumberText(float value) {
  char text[32];
  char* end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, static_cast<std::size_t>(end - text));
}

}  // namespace HxSDK::Ad
