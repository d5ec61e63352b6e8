/*
 * Checks a package name by cutting it at each dot and testing the pieces in turn.
 */
#include "sdk/tools/PackageId.h"

namespace HxSDK::Tools {

namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsSegment(std::string_view segment) {
  if (segment.empty() || !IsLetter(segment.front())) return false;
  for (char c : segment)
    if (!IsLetter(c) && !IsDigit(c) && c != '_') return false;
  return true;
}

}  // namespace

bool PackageId::IsValid(std::string_view id) {
  if (id.size() > kMaxLength) return false;
  int segments = 0;
  while (true) {
    const auto dot = id.find('.');
    // Without a dot, substr takes the whole rest. "com.a_1" passes with two segments, "com" has
    // too few, and "com." fails on its empty last segment.
    if (!IsSegment(id.substr(0, dot))) return false;
    ++segments;
    if (dot == std::string_view::npos) return segments >= 2;
    id.remove_prefix(dot + 1);
  }
}

}  // namespace HxSDK::Tools
