#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <variant>

#include "engine/store/KeyValueStore.h"

namespace engine {

// A store that lives only as long as the process: for tests, and the read cache of SqliteStore.
class MemoryStore : public KeyValueStore {
 public:
  // Every integer is held in 64 bits; an int is one that fits.
  using Value = std::variant<std::int64_t, float, std::string>;

  bool HasKey(std::string_view key) const override;
  int GetInt(std::string_view key, int defaultValue = 0) const override;
  std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0) const override;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;

  void SetInt(std::string_view key, int value) override;
  void SetLong(std::string_view key, std::int64_t value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;

  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  void Save() override {}

  void Put(std::string_view key, Value value);

 private:
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };

  template <typename T>
  const T* Find(std::string_view key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
  }

  std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> values_;
};

}  // namespace engine
