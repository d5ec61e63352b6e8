#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace services {

// Outside JSON read without throwing: a text that is not one JSON object logs an error naming
// `what` and the place (line and column) and gives nothing.
class JsonText {
 public:
  static std::optional<nlohmann::json> ParseObject(std::string_view text, std::string_view what);
  // The same without logging: `error` says what is wrong and where.
  static std::optional<nlohmann::json> ParseObject(std::string_view text, std::string& error);
  // "line L, column C" of a byte offset into the text, both counted from 1.
  static std::string Place(std::string_view text, std::size_t byte);
};

}  // namespace services
