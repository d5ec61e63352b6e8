/*
 * Builds a JSON object in list order; a repeated name keeps its first place but takes the later
 * value.
 */
#include "services/AnalyticsParameter.h"

namespace services {

nlohmann::ordered_json ToJson(const AnalyticsParameters& parameters) {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (const AnalyticsParameter& parameter : parameters)
    std::visit([&](const auto& value) { object[parameter.name] = value; }, parameter.value);
  return object;
}

}  // namespace services
