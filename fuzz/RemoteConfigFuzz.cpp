#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "services/RemoteValues.h"

// Any bytes as a fetched remote configuration: values or nothing, never a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (engine::Log::SetEnabled(false), true);
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto values = services::RemoteValues::Read(text, "fuzz");
  if (values) {
    for (const auto& [key, value] : *values) (void)key.size(), (void)value.size();
  }
  return 0;
}
