#pragma once
#include <string>
#include <string_view>

#include "engine/store/SqliteStore.h"

// The save file, telling on stdout what it was asked to write and which writes it finished:
// "try KIND KEY VALUE" before a write and "ack" once the store has committed it. A write the
// store reported as failed gets "fail" instead, so a reader never counts it as kept.
// Text values are printed with "\\" and "\n" escaped; floats in their shortest exact form.
class AckingStore : public engine::KeyValueStore {
 public:
  explicit AckingStore(const std::string& path);
  AckingStore(const AckingStore&) = delete;
  AckingStore& operator=(const AckingStore&) = delete;

  bool HasKey(std::string_view key) const override { return store_.HasKey(key); }
  int GetInt(std::string_view key, int defaultValue = 0) const override {
    return store_.GetInt(key, defaultValue);
  }
  std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0) const override {
    return store_.GetLong(key, defaultValue);
  }
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const override {
    return store_.GetFloat(key, defaultValue);
  }
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override {
    return store_.GetString(key, defaultValue);
  }

  void SetInt(std::string_view key, int value) override;
  void SetLong(std::string_view key, std::int64_t value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  void Save() override { store_.Save(); }

  bool persistent() const { return store_.persistent(); }

 private:
  template <class Write>
  void Tell(std::string_view kind, std::string_view key, const std::string& value, Write write);

  engine::SqliteStore store_;
};
