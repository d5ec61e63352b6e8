#pragma once
#include <string_view>
#include <vector>

// A lifetime-value estimate from day-0 return and retention, logged for the SDK test scene.
class LTV {
 public:
  static void CountLTV();
  static float CountLTV(std::string_view country, float d0ROI,
                        const std::vector<float>& dRetentions);
};
