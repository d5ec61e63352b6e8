#pragma once
#include <string_view>
#include <type_traits>

#include "engine/store/KeyValueStore.h"

// A number cached in memory (-1 until read) over its saved key: an absent key reads as the
// default without being cached; a set writes the cache and the key at once.
template <class T>
class SavedCounter {
 public:
  constexpr SavedCounter(std::string_view key, T defaultValue)
      : key_(key), default_(defaultValue) {}

  T Get() {
    if (cache_ != T(-1)) return cache_;
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    if (!store.HasKey(key_)) return default_;
    cache_ = Read(store);
    return cache_;
  }

  void Set(T value) {
    cache_ = value;
    if constexpr (std::is_same_v<T, float>) {
      engine::KeyValueStore::Current().SetFloat(key_, value);
    } else {
      engine::KeyValueStore::Current().SetInt(key_, value);
    }
  }

 private:
  T Read(engine::KeyValueStore& store) const {
    if constexpr (std::is_same_v<T, float>) {
      return store.GetFloat(key_, default_);
    } else {
      return store.GetInt(key_, default_);
    }
  }

  std::string_view key_;
  T default_;
  T cache_ = T(-1);
};
