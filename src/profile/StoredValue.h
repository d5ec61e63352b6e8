#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/store/KeyValueStore.h"

namespace QM01 {

// How a saved value of type T reads and writes its key. Numbers and text as themselves,
// 64-bit numbers (time stamps) through the long accessors, so a value saved as an int still
// reads, enumerations as their number, flags as 1 or 0 with only a stored 1 read as true.
template <class T>
struct StoreCodec {
  static T Read(const engine::KeyValueStore& store, const std::string& key, const T& fallback) {
    if constexpr (std::is_same_v<T, bool>) {
      return store.GetInt(key, fallback ? 1 : 0) == 1;
    } else if constexpr (std::is_enum_v<T>) {
      return static_cast<T>(store.GetInt(key, static_cast<int>(fallback)));
    } else if constexpr (std::is_same_v<T, float>) {
      return store.GetFloat(key, fallback);
    } else if constexpr (std::is_same_v<T, std::string>) {
      return store.GetString(key, fallback);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
      return store.GetLong(key, fallback);
    } else {
      return store.GetInt(key, fallback);
    }
  }
  static void Write(engine::KeyValueStore& store, const std::string& key, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      store.SetInt(key, value ? 1 : 0);
    } else if constexpr (std::is_enum_v<T>) {
      store.SetInt(key, static_cast<int>(value));
    } else if constexpr (std::is_same_v<T, float>) {
      store.SetFloat(key, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
      store.SetString(key, value);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
      store.SetLong(key, value);
    } else {
      store.SetInt(key, value);
    }
  }
};

// Settings flags: anything but a stored 0 reads as true.
struct NonZeroFlag {
  static bool Read(const engine::KeyValueStore& store, const std::string& key, bool fallback) {
    return store.GetInt(key, fallback ? 1 : 0) != 0;
  }
  static void Write(engine::KeyValueStore& store, const std::string& key, bool value) {
    store.SetInt(key, value ? 1 : 0);
  }
};

// A saved property: its field and its key in one place. Set writes the field, then the key,
// every time, also when the value is unchanged; the owner raises its event after it.
template <class T, class Codec = StoreCodec<T>>
class StoredValue {
 public:
  StoredValue(std::string key, T initial) : key_(std::move(key)), value_(std::move(initial)) {}

  const T& Get() const { return value_; }
  const std::string& Key() const { return key_; }
  bool IsSaved() const { return Store().HasKey(key_); }

  // The saved value, or `fallback` while the key is absent.
  void Load(const T& fallback) { value_ = Codec::Read(Store(), key_, fallback); }
  void Load() { Load(value_); }
  void Set(T value) {
    value_ = std::move(value);
    Codec::Write(Store(), key_, value_);
  }
  // The field alone; the key keeps its saved value until the next Set.
  void Hold(T value) { value_ = std::move(value); }

 private:
  static engine::KeyValueStore& Store() { return engine::KeyValueStore::Current(); }

  std::string key_;
  T value_;
};

// A saved key whose value lives elsewhere, or nowhere: every Get reads the key.
template <class T, class Codec = StoreCodec<T>>
class StoredKey {
 public:
  StoredKey(std::string key, T fallback) : key_(std::move(key)), fallback_(std::move(fallback)) {}

  T Get() const { return Codec::Read(engine::KeyValueStore::Current(), key_, fallback_); }
  void Set(const T& value) const { Codec::Write(engine::KeyValueStore::Current(), key_, value); }

 private:
  std::string key_;
  T fallback_;
};

}  // namespace QM01
