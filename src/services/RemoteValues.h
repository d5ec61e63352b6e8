#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace services {

// The text of a remote configuration: one JSON object whose members are the values.
class RemoteValues {
 public:
  using Values = std::map<std::string, std::string, std::less<>>;

  // Strings as they are, numbers, booleans and nested values as written. Nothing for a text that
  // is not a JSON object; that is logged with the source and the place.
  static std::optional<Values> Read(std::string_view text, const std::string& source);
};

}  // namespace services
