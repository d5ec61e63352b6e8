/*
 * Flattens a JSON object into a map from key to text.
 */
#include "services/RemoteValues.h"

#include "services/JsonText.h"

namespace services {

std::optional<RemoteValues::Values> RemoteValues::Read(std::string_view text,
                                                       const std::string& source) {
  const std::optional<nlohmann::json> object =
      JsonText::ParseObject(text, "remote config " + source);
  if (!object) return std::nullopt;
  Values values;
  // Strings lose their quotes and other members are dumped as JSON: "on" gives on, true gives
  // true, and a null member gives the text null.
  for (const auto& [key, value] : object->items())
    values[key] = value.is_string() ? value.get<std::string>() : value.dump();
  return values;
}

}  // namespace services
