/*
 * Runs a remote-config fetch from request to callback and reads single values afterwards.
 * FetchDataAsync stores the callback, FetchComplete turns the task's outcome and the service's own
 * fetch status into one status, and on success activation comes before the callback hears 0. There
 * is one callback slot, so a second FetchDataAsync replaces the first callback.
 */
#include "sdk/cloud/CloudRemoteConfig.h"

#include <optional>
#include <utility>
#include <vector>

#include "data/DateTime.h"
#include "engine/core/Log.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/counters/DateTimeText.h"
#include "services/AnalyticsService.h"

namespace HxSDK::RemoteConfig {
namespace {

services::RemoteConfigService& Service() {
  return services::AnalyticsService::Instance().remoteConfig;
}

// The input is in seconds and DateTime takes milliseconds: 1700000000 becomes 1700000000000, which
// needs the 64-bit type.
std::string TimeText(std::int64_t unixSeconds) {
  return DateTimeText::Format(DateTime::FromUnixMilliseconds(unixSeconds * 1000));
}

// Calling an empty std::function would throw, so the test lets a caller pass none.
void Call(const RemoteConfigFetchCallBack& callback, int status) {
  if (callback) callback(status);
}

}  // namespace

void CloudRemoteConfig::FetchDataAsync(RemoteConfigFetchCallBack callback) {
  engine::Log::Info("Cloud: Fetching data...");
  Analytics::Analytics::Event(std::vector<std::string>{"RemoteConfig", "FetchDataAsync"}, {});
  // Stored before the fetch starts, so it is in place however soon the answer comes.
  m_RemoteConfigFetchCallBack = std::move(callback);
  Service().FetchAsync(0, [this](const services::TaskResult& task) { FetchComplete(task); });
}

void CloudRemoteConfig::FetchComplete(const services::TaskResult& task) {
  engine::Log::Info("Cloud: FetchComplete");
  if (task.outcome == services::TaskOutcome::Cancelled) {
    engine::Log::Info("Cloud: Fetch canceled.");
  } else if (task.outcome == services::TaskOutcome::Faulted) {
    engine::Log::Info("Cloud: Fetch encountered an error.");
  } else {
    engine::Log::Info("Cloud: Fetch completed successfully!");
  }
  const services::ConfigInfo& info = Service().Info();
  services::LastFetchStatus status = info.lastFetchStatus;
  // A cancelled task with a remembered Success becomes Failure here, and the callback gets 1.
  if (task.outcome != services::TaskOutcome::Completed) status = services::LastFetchStatus::Failure;
  const std::string statusName(engine::EnumNames<services::LastFetchStatus>::Name(status));
  engine::Log::Info("Cloud LastFetchStatus: " + statusName);
  Analytics::Analytics::Event(std::vector<std::string>{"RemoteConfig", "FetchComplete", statusName},
                              {});
  switch (status) {
    case services::LastFetchStatus::Success:
      // The callback waits for activation, so its receiver can read values through GetValue; the
      // bool does not change the status reported.
      Service().ActivateAsync([this](bool) {
        engine::Log::Info("Cloud: Remote data loaded and ready (last fetch time " +
                          TimeText(Service().Info().fetchTime) + ").");
        Call(m_RemoteConfigFetchCallBack, 0);
      });
      break;
    case services::LastFetchStatus::Failure:
      // The throttle reason counts only for a faulted task; after a cancelled one it may stem from
      // an earlier fetch.
      if (info.lastFetchFailureReason == services::FetchFailureReason::Throttled &&
          task.outcome == services::TaskOutcome::Faulted) {
        engine::Log::Info("Cloud: Fetch throttled until " + TimeText(info.throttledEndTime));
      } else {
        engine::Log::Info("Cloud: Fetch failed for unknown reason");
      }
      Call(m_RemoteConfigFetchCallBack, 1);
      break;
    case services::LastFetchStatus::Pending:
      engine::Log::Info("Cloud: Latest Fetch call still pending.");
      Call(m_RemoteConfigFetchCallBack, 2);
      break;
  }
}

std::string CloudRemoteConfig::GetValue(std::string_view key, std::string_view defaultValue) {
  m_Key = key;
  const std::optional<std::string> fetched = Service().GetValue(key);
  // An empty fetched value counts as missing: with default "10", both "" and no value return "10".
  std::string value = fetched && !fetched->empty() ? *fetched : std::string(defaultValue);
  engine::Log::Info("Cloud: Fetching Data: " + value);
  Analytics::Analytics::Event(
      std::vector<std::string>{"RemoteConfig", "GetValue", std::string(key)}, {});
  return value;
}

}  // namespace HxSDK::RemoteConfig
