#pragma once
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Culture-independent number text and UTF-8 helpers.
struct TextFormat {
  // The shortest text that reads back to the same value ("0.1", "1e+20", "-0", "inf", "nan").
  static std::string FormatFloat(float value);
  static std::string FormatFloat(double value);
  // Decimal digits with an optional leading sign and optional surrounding white space.
  static std::optional<int> ParseInt(std::string_view text);
  // The number alone, as a command line or a script writes it: no white space, no "+".
  template <class Number>
  static std::optional<Number> ParseWhole(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
  }
  // "." as decimal point, "," as thousands separator in the whole part, optional leading sign,
  // exponent and surrounding white space; also "Infinity", "-Infinity" and "NaN".
  // Out-of-range magnitudes give infinity or zero.
  static std::optional<float> ParseFloat(std::string_view text);
  // Length in UTF-16 code units; each malformed byte counts as one replacement character.
  static int Utf16Length(std::string_view utf8);
  // Strips white space (space, tab, line breaks, vertical tab, form feed) from both ends.
  static std::string_view Trim(std::string_view text);
  // Every piece between separators, empty pieces included.
  static std::vector<std::string> Split(std::string_view text, char separator);
};

}  // namespace engine
