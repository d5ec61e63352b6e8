/*
 * Splits rich text into coloured runs and fills keyed texts from the translator. ParseRuns walks
 * the source once, gathering plain characters and keeping a stack of open colours; each recognised
 * tag closes the run gathered so far. The translator is shared by all texts and consulted on
 * enable, so setting it later leaves already enabled texts as they are until they are enabled
 * again.
 */
#include "engine/ui/Text.h"

#include <cctype>
#include <utility>

#include "engine/core/StaticState.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

ENGINE_COMPONENT(Text)

namespace {

Text::Translator& translator() {
  static Text::Translator* const instance = [] {
    auto* made = new Text::Translator();
    StaticState::Register([made] { *made = {}; });
    return made;
  }();
  return *instance;
}

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  // The unsigned cast matters because std::tolower is undefined for negative char values.
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
  return -1;
}

bool HexChannels(std::string_view digits, int perChannel, Color& out) {
  // Alpha starts opaque, for forms that give no fourth channel.
  float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
  const int count = static_cast<int>(digits.size()) / perChannel;
  for (int i = 0; i < count; ++i) {
    int value = 0;
    for (int k = 0; k < perChannel; ++k) {
      const int digit = Hex(digits[i * perChannel + k]);
      // Leaves before out is written, so a bad digit keeps the caller's colour.
      if (digit < 0) return false;
      value = value * 16 + digit;
    }
    // Repeats the single digit: 8 becomes 8 * 17 = 136, the same as 88 in hex, and F becomes 255.
    if (perChannel == 1) value *= 17;
    channels[i] = static_cast<float>(value) / 255.0f;
  }
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

void Push(std::vector<TextRun>& runs, std::string text, Color color) {
  if (text.empty()) return;
  // Neighbours of equal colour are joined, so "a<color=red></color>b" yields one run "ab".
  if (!runs.empty() && runs.back().color == color) {
    runs.back().text += text;
    return;
  }
  runs.push_back({std::move(text), color});
}

}  // namespace

bool Text::ParseColor(std::string_view value, Color& out) {
  if (!value.empty() && value.front() == '#') {
    const std::string_view digits = value.substr(1);
    if (digits.size() == 3) return HexChannels(digits, 1, out);
    if (digits.size() == 6 || digits.size() == 8) return HexChannels(digits, 2, out);
    return false;
  }
  static const std::pair<std::string_view, Color> kNames[] = {
      {"white", Color::white()}, {"black", Color::black()},     {"red", Color::red()},
      {"green", Color::green()}, {"blue", Color::blue()},       {"yellow", Color::yellow()},
      {"cyan", Color::cyan()},   {"magenta", Color::magenta()}, {"grey", Color::grey()},
      {"gray", Color::gray()},   {"clear", Color::clear()}};
  // The match is exact, so "Red" is not found.
  for (const auto& [name, color] : kNames) {
    if (value == name) {
      out = color;
      return true;
    }
  }
  return false;
}

std::vector<TextRun> Text::ParseRuns(const std::string& source, Color base, bool rich) {
  std::vector<TextRun> runs;
  if (!rich) {
    Push(runs, source, base);
    return runs;
  }
  std::vector<Color> open;
  std::string pending;
  const auto current = [&] { return open.empty() ? base : open.back(); };
  std::size_t i = 0;
  while (i < source.size()) {
    if (source[i] == '<') {
      const std::size_t close = source.find('>', i);
      if (close != std::string::npos) {
        const std::string_view tag(source.data() + i + 1, close - i - 1);
        Color color;
        const bool opens = tag.starts_with("color=") && ParseColor(tag.substr(6), color);
        const bool closes = tag == "/color" && !open.empty();
        if (opens || closes) {
          // Flushed before the stack changes, because the gathered text belongs to the colour in
          // force before this tag.
          Push(runs, std::move(pending), current());
          pending.clear();
          if (opens) {
            // A tag's alpha is scaled by the base alpha, so fading the whole text fades its tagged
            // parts too: 0.5 under a base of 0.5 gives 0.25.
            color.a *= base.a;
            open.push_back(color);
          } else {
            open.pop_back();
          }
          i = close + 1;
          continue;
        }
      }
    }
    // An unrecognised "<" is kept as one character and scanning resumes right after it, so in
    // "<<color=red>" the second "<" still opens a tag.
    pending += source[i++];
  }
  Push(runs, std::move(pending), current());
  return runs;
}

std::vector<TextRun> Text::runs() const { return ParseRuns(text, color, richText); }

void Text::SetTranslator(Translator translate) { translator() = std::move(translate); }

void Text::OnEnable() {
  Graphic::OnEnable();
  if (!languageKey.empty() && translator()) text = translator()(languageKey);
}

}  // namespace engine
