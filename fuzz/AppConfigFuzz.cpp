#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "sdk/config/AppConfig.h"

// Any bytes as "appConfig.json": a record or an error with its place, never a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (engine::Log::SetEnabled(false), true);
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto config = HxSDK::Config::AppConfig::Parse(text, error);
  if (!config && error.empty()) __builtin_trap();
  return 0;
}
