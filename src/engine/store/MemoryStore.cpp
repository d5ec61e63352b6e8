/*
 * Keeps typed values in memory by key. Getters ask Find for a pointer to one stored type and fall
 * back to the caller's default on null, while setters all go through Put. Both integer widths
 * share one 64-bit form, so what SetInt writes GetLong can read.
 */
#include "engine/store/MemoryStore.h"

#include <limits>

#include "engine/core/Log.h"

namespace engine {

bool MemoryStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

int MemoryStore::GetInt(std::string_view key, int defaultValue) const {
  const std::int64_t* value = Find<std::int64_t>(key);
  if (!value) return defaultValue;
  // Checked in 64 bits before narrowing: with a 32-bit int, 3000000000 is logged and read as the
  // default, while GetLong still returns it.
  if (*value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) {
    Log::Error("store: key \"" + std::string(key) + "\" holds " + std::to_string(*value) +
               ", beyond an int; read as its default");
    return defaultValue;
  }
  return static_cast<int>(*value);
}

std::int64_t MemoryStore::GetLong(std::string_view key, std::int64_t defaultValue) const {
  const std::int64_t* value = Find<std::int64_t>(key);
  return value ? *value : defaultValue;
}

float MemoryStore::GetFloat(std::string_view key, float defaultValue) const {
  const float* value = Find<float>(key);
  return value ? *value : defaultValue;
}

std::string MemoryStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(defaultValue);
}

void MemoryStore::SetInt(std::string_view key, int value) { Put(key, std::int64_t{value}); }

void MemoryStore::SetLong(std::string_view key, std::int64_t value) { Put(key, value); }

void MemoryStore::SetFloat(std::string_view key, float value) { Put(key, value); }

void MemoryStore::SetString(std::string_view key, std::string_view value) {
  Put(key, std::string(value));
}

void MemoryStore::DeleteKey(std::string_view key) {
  const auto it = values_.find(key);
  // Deleting an absent key does nothing.
  if (it != values_.end()) values_.erase(it);
}

void MemoryStore::DeleteAll() { values_.clear(); }

// Replaces the whole value, so a key set as a float and then as a string holds only the string.
// The key is copied into a string only when it is new.
void MemoryStore::Put(std::string_view key, Value value) {
  const auto it = values_.find(key);
  if (it != values_.end()) {
    it->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
}

}  // namespace engine
