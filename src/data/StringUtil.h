#pragma once
#include <string>
#include <string_view>

// Cleaning of table cells.
class StringUtil {
 public:
  // `input` with every run of white space (Unicode spaces and line breaks included) replaced by
  // `replacement`.
  static std::string ReplaceWhitespace(std::string_view input, std::string_view replacement);
};
