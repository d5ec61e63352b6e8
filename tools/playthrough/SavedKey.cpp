/*
 * Reads one key of the game's current store as text, whatever type it was saved with, and compares
 * that text with an expected value. Keep writes the present text to a side file and Kept reads it
 * back, so a value can be compared across starts of the game. Absence is carried through all of
 * this as an empty optional, distinct from an empty string.
 */
#include "SavedKey.h"

#include <cstdint>
#include <fstream>
#include <limits>
#include <map>
#include <stdexcept>

#include "engine/core/TextFormat.h"
#include "engine/store/KeyValueStore.h"

namespace {

std::optional<double> Number(const std::string& text) {
  return engine::TextFormat::ParseWhole<double>(text);
}

// One line a key: the key, then a tab and the value, or the key alone when it was absent.
using KeptValues = std::map<std::string, std::optional<std::string>>;

// A file that cannot be opened gives an empty map. The split is at the first tab, so a value may
// hold tabs, and a key with a tab but nothing after it was present and empty.
KeptValues ReadKept(const std::filesystem::path& file) {
  KeptValues kept;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) {
      kept[line] = std::nullopt;
    } else {
      kept[line.substr(0, tab)] = line.substr(tab + 1);
    }
  }
  return kept;
}

}  // namespace

std::optional<std::string> SavedKey::Text() const {
  const engine::KeyValueStore& store = engine::KeyValueStore::Current();
  if (!store.HasKey(key_)) return std::nullopt;
  // A key of one type reads as the caller's default under any other: two defaults tell.
  constexpr std::int64_t kLow = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kHigh = std::numeric_limits<std::int64_t>::max();
  // A stored integer comes back from both reads and they agree; under another type the two
  // defaults come back and differ.
  if (store.GetLong(key_, kLow) == store.GetLong(key_, kHigh))
    return std::to_string(store.GetLong(key_));
  if (store.GetFloat(key_, -1.0f) == store.GetFloat(key_, 1.0f)) {
    char text[32];
    // std::to_chars writes the shortest text that reads back as the same float: 0.1f gives "0.1",
    // not "0.100000".
    const auto end = std::to_chars(text, text + sizeof text, store.GetFloat(key_)).ptr;
    return std::string(text, end);
  }
  return store.GetString(key_);
}

bool SavedKey::Compare(const std::string& op, const std::string& expected) const {
  const std::optional<std::string> value = Text();
  // Equality is of text, so "1" and "1.0" differ. An absent key equals no text, so "!=" holds for
  // it.
  if (op == "=") return value == expected;
  if (op == "!=") return value != expected;
  if (op != "<" && op != "<=" && op != ">" && op != ">=")
    throw std::invalid_argument("unknown comparison \"" + op + "\"");
  const std::optional<double> left = value ? Number(*value) : std::nullopt;
  const std::optional<double> right = Number(expected);
  // Tested before the key's own value, so a bad expected word is reported even while the key is
  // absent.
  if (!right)
    throw std::invalid_argument("\"" + op + "\" compares numbers, not \"" + expected + "\"");
  // An absent or non-numeric value satisfies none of the four orderings.
  if (!left) return false;
  if (op == "<") return *left < *right;
  if (op == "<=") return *left <= *right;
  if (op == ">") return *left > *right;
  return *left >= *right;
}

void SavedKey::Keep(const std::filesystem::path& file) const {
  // The file is read whole and written anew, so the other kept keys stay and only this key's entry
  // is replaced.
  KeptValues kept = ReadKept(file);
  kept[key_] = Text();
  std::ofstream out(file, std::ios::trunc);
  for (const auto& [key, value] : kept) out << key << (value ? "\t" + *value : "") << '\n';
  if (!out) throw std::runtime_error("cannot write the kept values to " + file.string());
}

std::optional<std::optional<std::string>> SavedKey::Kept(const std::filesystem::path& file) const {
  const KeptValues kept = ReadKept(file);
  const auto found = kept.find(key_);
  if (found == kept.end()) return std::nullopt;
  return found->second;
}
