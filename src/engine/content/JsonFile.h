#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// The one way content files are read as JSON. Every fault the JSON library can raise, a syntax
// error, a number beyond double's range or a type error while a loader reads the value, comes out
// as a ContentError naming the file and, where the text has one, the line and column.
class JsonFile {
 public:
  static nlohmann::json Read(const std::filesystem::path& file);
  // `name` stands for the file in messages.
  static nlohmann::json Parse(std::string_view text, const std::string& name);

  // Runs a loader over parsed JSON, turning any library exception it lets through into a
  // ContentError naming the file.
  template <typename Use>
  static auto Guard(const std::string& name, Use&& use) -> decltype(use()) {
    try {
      return use();
    } catch (const nlohmann::json::exception& e) {
      Fail(name, e.what());
    }
  }

  // A JSON number that fits a float; nothing for any other value, inf and 1e39 included.
  static std::optional<float> Float(const nlohmann::json& value);

 private:
  [[noreturn]] static void Fail(const std::string& name, std::string_view problem);
};

}  // namespace engine
