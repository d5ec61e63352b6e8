/*
 * Keeps each analytics call as a record in log_, in call order, so a test can read back what the
 * game reported. The record's kind tells the groups apart (design, ad, progression, call), its
 * name is the event, action or status, and the rest goes into its data. Events are taken before
 * Initialize as well as after.
 */
#include "services/StatsSdk.h"

#include <utility>

#include "services/StandIn.h"

namespace services {

StatsSdk& StatsSdk::Instance() { return StandIn<StatsSdk>(); }

void StatsSdk::Configure(std::string build, bool verboseLog) {
  build_ = std::move(build);
  // Reads build_, since build has been moved from.
  log_.Record("call", "Configure", {{"build", build_}, {"verboseLog", verboseLog}});
}

void StatsSdk::Initialize() {
  ++initializeCount_;
  log_.Record("call", "Initialize");
}

void StatsSdk::NewDesignEvent(std::string name, nlohmann::ordered_json fields,
                              std::optional<double> value) {
  nlohmann::ordered_json data = {{"fields", std::move(fields)}};
  // Without a value the key is left out, so a missing value and 0 stay distinct.
  if (value) data["value"] = *value;
  log_.Record("design", std::move(name), std::move(data));
}

void StatsSdk::NewAdEvent(std::string action, std::string adType, std::string adNetwork,
                          std::string placement) {
  log_.Record("ad", std::move(action),
              {{"type", std::move(adType)},
               {"network", std::move(adNetwork)},
               {"placement", std::move(placement)}});
}

void StatsSdk::NewProgressionEvent(ProgressionStatus status, std::string part1, std::string part2,
                                   std::string part3) {
  log_.Record("progression", std::string(engine::EnumNames<ProgressionStatus>::Name(status)),
              {{"parts", {std::move(part1), std::move(part2), std::move(part3)}}});
}

void StatsSdk::OnRemoteConfigsUpdated(std::function<void()> handler) {
  remoteConfigsUpdated_ = std::move(handler);
  log_.Record("call", "OnRemoteConfigsUpdated");
}

}  // namespace services
