#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace HxSDK::Config {

// "appConfig.json": whether to use the test ad units and whether the log is on.
struct AppConfig {
  bool IsTestAd = false;
  bool LogEnable = false;

  // Nothing for a text that is not a JSON object or whose two switches are not booleans; then
  // `error` says what is wrong and where. Members not given read false.
  static std::optional<AppConfig> Parse(std::string_view text, std::string& error);
};

}  // namespace HxSDK::Config
