#pragma once

namespace HxSDK::Analytics {

// Switches the analytics service's collection on once the service is ready.
class CloudAnalytics {
 public:
  void InitializeCloud();
};

}  // namespace HxSDK::Analytics
