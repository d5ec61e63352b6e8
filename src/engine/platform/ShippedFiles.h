#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Files shipped with the game, named relative to Application::streamingAssetsPath().
class ShippedFiles {
 public:
  static std::filesystem::path Path(std::string_view relative);
  // Nothing when the file is missing or unreadable.
  static std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view relative);
  static std::optional<std::string> ReadText(std::string_view relative);
};

}  // namespace engine
