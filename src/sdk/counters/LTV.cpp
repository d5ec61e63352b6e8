/*
 * Estimates lifetime value by adding a retained share of the day-0 return for each listed day.
 */
#include "sdk/counters/LTV.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"

void LTV::CountLTV() {
  const std::vector<float> retentions = {0.27f, 0.15f, 0.11f, 0.09f, 0.06f, 0.05f, 0.04f};
  CountLTV("BR", 0.55f, retentions);
  CountLTV("US", 0.55f, retentions);
}

// With 0.55 and rates summing to 0.77, the result is 0.55 * 1.77, about 0.97.
float LTV::CountLTV(std::string_view country, float d0ROI, const std::vector<float>& dRetentions) {
  float ltv = d0ROI;
  for (float rate : dRetentions) ltv += rate * d0ROI;
  engine::Log::Error(std::string(country) + " ltv:" + engine::TextFormat::FormatFloat(ltv));
  return ltv;
}
