/*
 * Brings the cloud services up after an asynchronous dependency check, whose answer starts
 * collection, messaging and the remote fetch in that order. One analytics event marks the request
 * and another the answer.
 */
#include "sdk/cloud/CloudMgr.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "sdk/analytics/Analytics.h"
#include "services/AnalyticsService.h"

namespace HxSDK {

void CloudMgr::Init(RemoteConfig::RemoteConfigFetchCallBack callback) {
  // A failed check leaves this flag false, so a later call checks again.
  if (CloudInitializedAvailable) return;
  engine::Log::Info("Cloud: Initialize");
  Analytics::Analytics::Event(std::vector<std::string>{"Cloud", "Init"}, {});
  services::AnalyticsService::Instance().CheckAndFixDependenciesAsync(
      [this, callback = std::move(callback)](services::DependencyStatus status) {
        const std::string statusName(engine::EnumNames<services::DependencyStatus>::Name(status));
        if (status == services::DependencyStatus::Available) {
          // Set before the calls below, since FetchDataAsync already sends an event and senders
          // look at this flag.
          CloudInitialized = true;
          engine::Log::Info("Cloud: Available");
          CloudInitializedAvailable = true;
          CloudAnalytics.InitializeCloud();
          CloudMessaging.Initialize();
          CloudRemoteConfig.FetchDataAsync(callback);
        } else {
          // The callback is not called on this path.
          engine::Log::Error("Cloud: Could not resolve all dependencies: " + statusName);
          CloudInitializedAvailable = false;
        }
        Analytics::Analytics::Event(std::vector<std::string>{"Cloud", "Init", statusName}, {});
      });
}

}  // namespace HxSDK
