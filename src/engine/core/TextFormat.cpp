/*
 * Turns numbers into text and back without consulting the locale, and measures, trims and splits
 * UTF-8 text. Both signed parsers trim, take the sign off, and then accept the rest only if it is
 * consumed to its end; failure is an empty optional, not an exception. ParseFloat first rewrites
 * its input through Canonical, because from_chars knows nothing of thousands separators.
 * Utf16Length walks the text one sequence at a time with SequenceLength.
 */
#include "engine/core/TextFormat.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Without a precision argument to_chars writes the shortest text that reads back exactly. It adds
// no terminator, so result.ptr marks the end, and 64 bytes is ample for a float or double in that
// form.
template <class T>
std::string Shortest(T value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// Splits off a leading sign; true for negative.
bool TakeSign(std::string_view& s) {
  if (s.empty() || (s.front() != '+' && s.front() != '-')) return false;
  const bool negative = s.front() == '-';
  s.remove_prefix(1);
  return negative;
}

// Matches the exact spelling and case. The sign has already been removed, so it arrives as a flag;
// NaN ignores it.
std::optional<float> ParseSymbol(std::string_view s, bool negative) {
  if (s == "Infinity")
    return negative ? -std::numeric_limits<float>::infinity()
                    : std::numeric_limits<float>::infinity();
  if (s == "NaN") return std::numeric_limits<float>::quiet_NaN();
  return std::nullopt;
}

// Rebuilds the number without thousands separators, checking its shape as it goes:
// digits[,digits...][.digits][(e|E)[sign]digits], at least one digit before the exponent.
std::optional<std::string> Canonical(std::string_view s) {
  std::string out;
  size_t i = 0;
  bool mantissaDigit = false;
  // A comma needs a digit before it, but group sizes are not checked: "1,234" and "1,2,34" both
  // become "1234", while ",5" fails for lack of a leading digit.
  while (i < s.size() && (IsDigit(s[i]) || (s[i] == ',' && mantissaDigit))) {
    if (s[i] != ',') out += s[i], mantissaDigit = true;
    ++i;
  }
  if (i < s.size() && s[i] == '.') {
    out += s[i++];
    while (i < s.size() && IsDigit(s[i])) out += s[i++], mantissaDigit = true;
  }
  // Digits on either side of the point are enough, so ".5" and "5." pass and "." does not.
  if (!mantissaDigit) return std::nullopt;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    out += s[i++];
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) out += s[i++];
    bool exponentDigit = false;
    while (i < s.size() && IsDigit(s[i])) out += s[i++], exponentDigit = true;
    if (!exponentDigit) return std::nullopt;
  }
  // Leftover characters reject the text, as in "1.5x" or "1.5,0".
  if (i != s.size()) return std::nullopt;
  return out;
}

// Bytes of the well-formed UTF-8 sequence starting at i, or 0 (overlong forms, surrogates and
// code points past U+10FFFF are malformed).
size_t SequenceLength(std::string_view s, size_t i) {
  // Plain char may be signed, so bytes are made unsigned before the range comparisons.
  const auto at = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned lead = at(i);
  if (lead < 0x80) return 1;
  size_t length = 0;
  unsigned low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // The length test comes first so that a sequence cut off by the end of the text is never read
  // past it.
  if (i + length > s.size() || at(i + 1) < low || at(i + 1) > high) return 0;
  for (size_t k = 2; k < length; ++k)
    if ((at(i + k) & 0xC0) != 0x80) return 0;
  return length;
}

}  // namespace

std::string TextFormat::FormatFloat(float value) { return Shortest(value); }
std::string TextFormat::FormatFloat(double value) { return Shortest(value); }

std::optional<int> TextFormat::ParseInt(std::string_view text) {
  std::string_view s = Trim(text);
  const bool negative = TakeSign(s);
  // from_chars accepts a minus sign of its own, so without this digit test "--5" would parse as 5.
  if (s.empty() || !IsDigit(s.front())) return std::nullopt;
  // Parsed wide so that the most negative int is accepted.
  long long magnitude = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), magnitude);
  if (error != std::errc() || end != s.data() + s.size()) return std::nullopt;
  // "-2147483648" has magnitude 2147483648, too big for a 32-bit int until it is negated.
  const long long value = negative ? -magnitude : magnitude;
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
    return std::nullopt;
  return static_cast<int>(value);
}

std::optional<float> TextFormat::ParseFloat(std::string_view text) {
  std::string_view s = Trim(text);
  const bool negative = TakeSign(s);
  if (auto symbol = ParseSymbol(s, negative)) return symbol;
  const auto digits = Canonical(s);
  if (!digits) return std::nullopt;
  const char* first = digits->data();
  const char* last = first + digits->size();
  float value = 0.0f;
  // Parsing straight to float rounds once; going through double for ordinary values could round
  // twice.
  auto result = std::from_chars(first, last, value);
  if (result.ec == std::errc::result_out_of_range) {
    // Too large or too small for a float: the double's nearest float is infinity or zero.
    double wide = 0.0;
    result = std::from_chars(first, last, wide);
    value = static_cast<float>(wide);
  }
  if (result.ec != std::errc() || result.ptr != last) return std::nullopt;
  // Applying the sign last keeps negative zero: "-0" gives -0.0f.
  return negative ? -value : value;
}

int TextFormat::Utf16Length(std::string_view utf8) {
  int units = 0;
  size_t i = 0;
  while (i < utf8.size()) {
    // Four-byte sequences lie above U+FFFF and need a surrogate pair, hence two units; shorter
    // ones need one. A malformed byte advances by one, so the loop cannot stall.
    const size_t length = SequenceLength(utf8, i);
    // A malformed byte decodes to one replacement character.
    units += length == 4 ? 2 : 1;
    i += length == 0 ? 1 : length;
  }
  return units;
}

// The result points into the caller's buffer and must not outlive it.
std::string_view TextFormat::Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

// There is one more piece than there are separators: "a,,b" gives "a", "", "b", and empty text
// gives a single empty piece.
std::vector<std::string> TextFormat::Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(separator, start);
    if (at == std::string_view::npos) break;
    parts.emplace_back(text.substr(start, at - start));
    start = at + 1;
  }
  parts.emplace_back(text.substr(start));
  return parts;
}

}  // namespace engine
