#pragma once
#include <string>

#include "services/AnalyticsParameter.h"

namespace HxSDK::Analytics {

// One parameter of an event record; nothing in the game builds one.
struct EventPParam {
  std::string Param;
  double DoubleValue = 0.0;
  int IntValue = 0;
  std::string StringValue;
  services::AnalyticsParameters ParamValue;
};

}  // namespace HxSDK::Analytics
