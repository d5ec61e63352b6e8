#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Typed values saved per key. A key holds one type at a time; reading it as
// another type gives the caller's default, as if the key were absent. Integers are kept in
// 64 bits, so time stamps past 2038 fit; GetInt of a value beyond int gives the default.
class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;

  virtual bool HasKey(std::string_view key) const = 0;
  virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
  virtual std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0) const = 0;
  virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;

  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetLong(std::string_view key, std::int64_t value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;

  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  virtual void Save() = 0;

  // The store the game reads and writes. Throws StoreError when none is installed,
  // so a forgotten install fails loudly instead of dropping saves.
  static KeyValueStore& Current();
  static void Install(std::shared_ptr<KeyValueStore> store);
};

}  // namespace engine
