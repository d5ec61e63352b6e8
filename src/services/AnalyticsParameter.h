#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace services {

// One name-value pair of an analytics event: text, a 64-bit integer or a double.
struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, std::int64_t, double> value;

  bool operator==(const AnalyticsParameter&) const = default;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

// The parameters as one JSON object, in their order.
nlohmann::ordered_json ToJson(const AnalyticsParameters& parameters);

}  // namespace services
