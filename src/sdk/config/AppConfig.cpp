/*
 * Reads two optional switches from a JSON text, giving either a complete AppConfig or nothing with
 * the error text filled.
 */
#include "sdk/config/AppConfig.h"

#include <string>

#include "services/JsonText.h"

namespace HxSDK::Config {
namespace {

// False when the member is there but not a boolean.
bool Take(const nlohmann::json& object, const char* key, bool& into, std::string& error) {
  const auto found = object.find(key);
  // A missing key leaves the caller's default. A string "true" or the number 1 is rejected rather
  // than converted.
  if (found == object.end()) return true;
  if (!found->is_boolean()) {
    error = std::string("\"") + key + "\" is not true or false";
    return false;
  }
  into = found->get<bool>();
  return true;
}

}  // namespace

std::optional<AppConfig> AppConfig::Parse(std::string_view text, std::string& error) {
  const std::optional<nlohmann::json> object = services::JsonText::ParseObject(text, error);
  if (!object) return std::nullopt;
  AppConfig config;
  const bool testAdRead = Take(*object, "IsTestAd", config.IsTestAd, error);
  const bool logRead = Take(*object, "LogEnable", config.LogEnable, error);
  // Both members are read before this test; when both are wrong, error names LogEnable, the later
  // one.
  if (!testAdRead || !logRead) return std::nullopt;
  return config;
}

}  // namespace HxSDK::Config
