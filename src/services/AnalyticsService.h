#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/EnumNames.h"
#include "services/AnalyticsParameter.h"
#include "services/MessagingService.h"
#include "services/RemoteConfigService.h"
#include "services/ServiceLog.h"

namespace services {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdating,
  UnavailableUpdateRequired,
  UnavailableOther
};

ENGINE_ENUM_NAMES(DependencyStatus,
                  {{DependencyStatus::Available, "Available"},
                   {DependencyStatus::UnavailableDisabled, "UnavailableDisabled"},
                   {DependencyStatus::UnavailableInvalid, "UnavailableInvalid"},
                   {DependencyStatus::UnavailableMissing, "UnavailableMissing"},
                   {DependencyStatus::UnavailablePermission, "UnavailablePermission"},
                   {DependencyStatus::UnavailableUpdating, "UnavailableUpdating"},
                   {DependencyStatus::UnavailableUpdateRequired, "UnavailableUpdateRequired"},
                   {DependencyStatus::UnavailableOther, "UnavailableOther"}})

// The analytics service with its remote configuration and push messaging. Its start-up check
// takes time (the settings' InitSeconds unless a test scripts another) and its outcome can be
// scripted; events are recorded as they are logged.
class AnalyticsService {
 public:
  struct Script {
    DependencyStatus dependencies = DependencyStatus::Available;
    std::optional<float> initSeconds;
  };

  AnalyticsService() : log_("analytics") {}

  static AnalyticsService& Instance();

  // Main thread; `then` runs on the main thread once the check is over.
  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> then);
  void SetAnalyticsCollectionEnabled(bool enabled);
  void SetSessionTimeoutMinutes(int minutes);
  void LogEvent(std::string name, const AnalyticsParameters& parameters = {});

  bool collectionEnabled() const { return collectionEnabled_; }
  int sessionTimeoutMinutes() const { return sessionTimeoutMinutes_; }

  RemoteConfigService remoteConfig;
  MessagingService messaging;
  Script script;
  ServiceLog& log() { return log_; }

 private:
  bool collectionEnabled_ = false;
  int sessionTimeoutMinutes_ = 0;
  ServiceLog log_;
};

}  // namespace services
