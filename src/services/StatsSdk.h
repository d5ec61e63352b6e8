#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/EnumNames.h"
#include "services/ServiceLog.h"

namespace services {

enum class ProgressionStatus { Start, Complete, Fail };

ENGINE_ENUM_NAMES(ProgressionStatus, {{ProgressionStatus::Start, "Start"},
                                      {ProgressionStatus::Complete, "Complete"},
                                      {ProgressionStatus::Fail, "Fail"}})

// The second analytics SDK: design and progression events, taken at once whether or not it has
// been initialised, as the real one buffers them itself.
class StatsSdk {
 public:
  StatsSdk() : log_("stats") {}

  static StatsSdk& Instance();

  // What its object template sets up before it starts.
  void Configure(std::string build, bool verboseLog);
  void Initialize();
  bool isInitialized() const { return initializeCount_ > 0; }
  int initializeCount() const { return initializeCount_; }

  // Fields are a JSON object; a value of the event's own goes beside them.
  void NewDesignEvent(std::string name,
                      nlohmann::ordered_json fields = nlohmann::ordered_json::object(),
                      std::optional<double> value = std::nullopt);
  void NewProgressionEvent(ProgressionStatus status, std::string part1, std::string part2,
                           std::string part3);
  // An ad step: the action ("show") and kind ("interstitial", "rewarded_video") as the SDK names
  // them.
  void NewAdEvent(std::string action, std::string adType, std::string adNetwork,
                  std::string placement);
  void OnRemoteConfigsUpdated(std::function<void()> handler);

  const std::string& build() const { return build_; }
  ServiceLog& log() { return log_; }

 private:
  int initializeCount_ = 0;
  std::string build_;
  std::function<void()> remoteConfigsUpdated_;
  ServiceLog log_;
};

}  // namespace services
