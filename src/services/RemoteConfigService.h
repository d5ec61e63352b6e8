#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/EnumNames.h"
#include "services/RemoteValues.h"
#include "services/ServiceLog.h"
#include "services/TaskOutcome.h"

namespace services {

enum class LastFetchStatus { Success = 0, Failure = 1, Pending = 2 };
enum class FetchFailureReason { Invalid = 0, Throttled = 1, Error = 2 };

ENGINE_ENUM_NAMES(LastFetchStatus, {{LastFetchStatus::Success, "Success"},
                                    {LastFetchStatus::Failure, "Failure"},
                                    {LastFetchStatus::Pending, "Pending"}})

// What the service knows of its last fetch. Times are Unix seconds; 0 for never.
struct ConfigInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
  FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
  std::int64_t fetchTime = 0;
  std::int64_t throttledEndTime = 0;
};

// Remote values: fetched from the address the settings name (a shipped file by default), held
// back until activated. A fetch that times out, fails or reads something that is not a JSON object
// of values faults and keeps the values it had.
class RemoteConfigService {
 public:
  // Outcomes a test can force on the next fetches instead of reading the source.
  enum class Forced { None, Throttled, Pending, Cancelled };
  struct Script {
    Forced fetch = Forced::None;
    std::int64_t throttleSeconds = 3600;
  };

  RemoteConfigService() : log_("remoteconfig") {}

  // Main thread; `then` runs on the main thread in a later frame with this fetch's task. A
  // fetch younger than cacheExpirationSeconds answers from the cache without reading.
  void FetchAsync(std::int64_t cacheExpirationSeconds, std::function<void(const TaskResult&)> then);
  // Makes the fetched values the active ones; `then` gets whether anything changed.
  void ActivateAsync(std::function<void(bool)> then);

  const ConfigInfo& Info() const { return info_; }
  // The active value of a key as text; numbers and booleans as they were written.
  std::optional<std::string> GetValue(std::string_view key) const;

  Script script;
  ServiceLog& log() { return log_; }

 private:
  void Finish(const std::function<void(const TaskResult&)>& then, TaskResult result);
  bool Take(std::string_view text, const std::string& source);

  ConfigInfo info_;
  RemoteValues::Values fetched_;
  RemoteValues::Values active_;
  bool fetchedNew_ = false;
  ServiceLog log_;
};

}  // namespace services
