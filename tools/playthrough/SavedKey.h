#pragma once
#include <filesystem>
#include <optional>
#include <string>

// A key of the save read the way a script compares it: as a whole number, a decimal number or a
// text, whichever type the key holds. Values kept by a script live beside the save, so a check
// after a restart can compare with a value seen before it.
class SavedKey {
 public:
  explicit SavedKey(std::string key) : key_(std::move(key)) {}

  // The value as text; none when the key is absent.
  std::optional<std::string> Text() const;
  // True when `op` ("=", "!=", "<", "<=", ">", ">=") holds between the value and `expected`;
  // the order operators compare numbers only. Throws std::invalid_argument for an unknown
  // operator or an order comparison of texts.
  bool Compare(const std::string& op, const std::string& expected) const;

  void Keep(const std::filesystem::path& file) const;
  // What was kept under this key: none when nothing was, an empty value when the key was absent.
  std::optional<std::optional<std::string>> Kept(const std::filesystem::path& file) const;

 private:
  std::string key_;
};
