#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationCurve.h"

namespace engine {

// Reads the JSON asset files of this module; every fault throws ContentError naming the file and
// where in it the fault is.
class AssetJson {
 public:
  static nlohmann::json Read(const std::filesystem::path& file);

  explicit AssetJson(std::string file) : file_(std::move(file)) {}

  [[noreturn]] void Fail(std::string_view where, std::string_view problem) const;

  const nlohmann::json& Member(const nlohmann::json& object, const char* key,
                               std::string_view where) const;
  std::string String(const nlohmann::json& object, const char* key, std::string_view where) const;
  float Number(const nlohmann::json& object, const char* key, float fallback,
               std::string_view where) const;
  bool Bool(const nlohmann::json& object, const char* key, bool fallback,
            std::string_view where) const;
  const nlohmann::json& Array(const nlohmann::json& object, const char* key,
                              std::string_view where) const;
  void ExpectObject(const nlohmann::json& value, std::string_view where) const;
  // {"keys": [...], "preWrapMode": ..., "postWrapMode": ...} as in a curve file.
  AnimationCurve Curve(const nlohmann::json& object, std::string_view where) const;

 private:
  std::string file_;
};

}  // namespace engine
