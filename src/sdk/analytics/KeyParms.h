#pragma once
#include <string>

#include "services/AnalyticsParameter.h"

namespace HxSDK::Analytics {

// A parameter event waiting for the analytics service.
struct KeyParms {
  std::string Key;
  services::AnalyticsParameters Params;
};

}  // namespace HxSDK::Analytics
