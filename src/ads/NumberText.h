#pragma once
#include <charconv>
#include <string>

#include "engine/core/Rect.h"

namespace HxSDK::Ad {

// The shortest text that reads back as the same number, for log lines of files that also draw
// interface text (whose class shares the engine's number-text name).
inline std::string NumberText(float value) {
  char text[32];
  char* end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, static_cast<std::size_t>(end - text));
}

// A rectangle in log lines, each number as NumberText writes it.
inline std::string RectText(const engine::Rect& rect) {
  return "(x:" + NumberText(rect.x) + ", y:" + NumberText(rect.y) +
         ", width:" + NumberText(rect.width) + ", height:" + NumberText(rect.height) + ")";
}

}  // namespace HxSDK::Ad
