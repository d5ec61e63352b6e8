#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace HxSDK::Tools {

// Whole-file reads and writes for the SDK's caches. Failures are logged and traced, never
// raised: a cache that cannot be written is simply missing next time.
class FileMgr {
 public:
  bool Exists(const std::string& path) const;
  // The bytes go to a temporary file beside `path`, renamed over it only once all of them are
  // written and flushed, so a cut write never leaves a file that looks whole.
  void SaveFile(const std::vector<std::uint8_t>& bytes, const std::string& path) const;
  // Nothing on failure, a missing file included.
  std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& filePath) const;
};

}  // namespace HxSDK::Tools
