/*
 * Turns on collection in the shared analytics service and sets its session timeout; CloudMgr calls
 * this once its dependency check reports Available.
 */
#include "sdk/analytics/CloudAnalytics.h"

#include "engine/core/Log.h"
#include "services/AnalyticsService.h"

namespace HxSDK::Analytics {

void CloudAnalytics::InitializeCloud() {
  engine::Log::Info("Cloud: Enabling data collection.");
  services::AnalyticsService& service = services::AnalyticsService::Instance();
  service.SetAnalyticsCollectionEnabled(true);
  service.SetSessionTimeoutMinutes(30);
}

}  // namespace HxSDK::Analytics
