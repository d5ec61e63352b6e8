/*
 * Records analytics calls in a log, with start-up as the one step that takes time. The setters
 * also keep their value for the accessors, and neither they nor LogEvent wait for the dependency
 * check.
 */
#include "services/AnalyticsService.h"

#include <utility>

#include "services/ServiceHost.h"
#include "services/ServiceSettings.h"
#include "services/StandIn.h"

namespace services {

AnalyticsService& AnalyticsService::Instance() { return StandIn<AnalyticsService>(); }

void AnalyticsService::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> then) {
  log_.Record("call", "CheckAndFixDependencies");
  const float seconds = script.initSeconds.value_or(ServiceSettings::Current().initSeconds);
  // The status is copied now, so changing script later does not alter a check under way. Calling
  // an empty std::function would throw, hence the test.
  ServiceHost::Later(seconds, [then = std::move(then), status = script.dependencies] {
    if (then) then(status);
  });
}

void AnalyticsService::SetAnalyticsCollectionEnabled(bool enabled) {
  collectionEnabled_ = enabled;
  log_.Record("call", "SetAnalyticsCollectionEnabled", {{"enabled", enabled}});
}

void AnalyticsService::SetSessionTimeoutMinutes(int minutes) {
  sessionTimeoutMinutes_ = minutes;
  log_.Record("call", "SetSessionTimeout", {{"minutes", minutes}});
}

void AnalyticsService::LogEvent(std::string name, const AnalyticsParameters& parameters) {
  log_.Record("event", std::move(name), ToJson(parameters));
}

}  // namespace services
