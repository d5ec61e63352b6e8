/*
 * Collapses white space in UTF-8 text. ReplaceWhitespace walks the bytes and asks WhitespaceAt for
 * the width of a white-space character at each position, copying the byte when the answer is 0.
 */
#include "data/StringUtil.h"

namespace {

// The byte length of the white-space character at the start of `text`, or 0.
std::size_t WhitespaceAt(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  // Reads the first byte unchecked, so `text` must not be empty; the caller's loop condition
  // ensures that.
  const unsigned char first = byte(0);
  if (first == ' ' || (first >= '\t' && first <= '\r')) return 1;
  // The two-byte forms of U+0085 and U+00A0.
  if (first == 0xC2 && text.size() >= 2 && (byte(1) == 0x85 || byte(1) == 0xA0)) return 2;
  if (text.size() < 3) return 0;
  // Meaningful only once the next line has confirmed a three-byte sequence; E3 80 80 decodes to
  // 0x3000.
  const unsigned code = ((first & 0x0Fu) << 12) | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu);
  if ((first & 0xF0) != 0xE0 || (byte(1) & 0xC0) != 0x80 || (byte(2) & 0xC0) != 0x80) return 0;
  const bool space = code == 0x1680 || (code >= 0x2000 && code <= 0x200A) || code == 0x2028 ||
                     code == 0x2029 || code == 0x202F || code == 0x205F || code == 0x3000;
  return space ? 3 : 0;
}

}  // namespace

std::string StringUtil::ReplaceWhitespace(std::string_view input, std::string_view replacement) {
  std::string out;
  out.reserve(input.size());
  bool inRun = false;
  for (std::size_t i = 0; i < input.size();) {
    const std::size_t width = WhitespaceAt(input.substr(i));
    if (width == 0) {
      // Longer characters are copied byte by byte; their continuation bytes, 0x80 to 0xBF, match
      // none of the lead bytes tested.
      out.push_back(input[i]);
      inRun = false;
      ++i;
      continue;
    }
    if (!inRun) out.append(replacement);
    inRun = true;
    i += width;
  }
  return out;
}
