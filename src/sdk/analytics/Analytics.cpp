/*
 * Passes game events to the analytics service, the social SDK and the stats SDK, with the waiting
 * events and an on/off flag in one shared state. Until the cloud is initialised, plain names and
 * parameter events wait in separate lists, and each list is flushed only by a later event of its
 * own kind. Level and ad events test readiness first, so early ones are dropped for the analytics
 * service instead of queued. Plain names go out through the main-thread executer, while parameter
 * events are logged within the call.
 */
#include "sdk/analytics/Analytics.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "sdk/MainThreadExecuter.h"
#include "sdk/analytics/StatsEvent.h"
#include "sdk/cloud/CloudMgr.h"
#include "services/AnalyticsService.h"
#include "services/SocialSdk.h"
#include "services/StatsSdk.h"

namespace HxSDK::Analytics {
namespace {

// The enabled flag is read only once the service is ready, so events that come earlier are queued
// even while it is false.
struct Queues {
  std::vector<std::string> events;
  std::vector<KeyParms> keyParams;
  std::vector<std::string> social;
  bool enabled = true;
};

// A reset assigns fresh contents to the same object, so references handed out by EventList and its
// siblings stay valid; the lists become empty and enabled returns to true.
Queues& queues() {
  static Queues* const made = [] {
    auto* all = new Queues();
    engine::StaticState::Register([all] { *all = Queues(); });
    return all;
  }();
  return *made;
}

constexpr int kLongestName = 39;

// Bytes of the UTF-8 sequence that starts with this byte; a stray byte counts alone.
std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  // Bytes from 0xF8 up end here as length 1; continuation bytes, 0x80 to 0xBF, fall through to the
  // last return.
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

// Swapping a dot for an underscore keeps the length, so the cut made first still holds: "a.b"
// becomes "a_b".
std::string Processed(std::string_view name) {
  std::string cut = Analytics::CheckEventNameLength(name);
  for (char& c : cut)
    if (c == '.') c = '_';
  return cut;
}

}  // namespace

void Analytics::Event(std::string_view) {}

// Each index in startIn also emits the prefix that ends there: {"Other", "Rate", "x"} with {0}
// gives "Other" and then "Other_Rate_x".
void Analytics::Event(const std::vector<std::string>& strs, const std::vector<int>& startIn) {
  if (strs.empty()) return;
  std::string joined;
  for (std::size_t i = 0; i < strs.size(); ++i) {
    if (i > 0) joined += '_';
    joined += strs[i];
    for (int index : startIn)
      if (index == static_cast<int>(i)) Event(joined);
  }
  // The full name is emitted here unless startIn listed the last index, in which case the loop has
  // already done it.
  bool lastListed = false;
  for (int index : startIn) lastListed |= index == static_cast<int>(strs.size()) - 1;
  if (!lastListed) Event(joined);
}

void Analytics::Event2(std::string_view name) {
  engine::Log::Info(std::string(" Event: ").append(name));
  std::string processed = Processed(name);
  // When the service is ready but the flag is off, this name is not kept for it and older names
  // stay queued. The stats call below runs in every case.
  if (!Ready()) {
    queues().events.push_back(processed);
  } else if (queues().enabled) {
    std::vector<std::string>& waiting = queues().events;
    // Older names go first to keep the order; the list is cleared because its strings have been
    // moved from.
    for (std::string& queued : waiting) EventCloud2(std::move(queued));
    waiting.clear();
    EventCloud2(processed);
  }
  StatsEvent::Event(std::move(processed));
}

std::string Analytics::CheckEventNameLength(std::string_view name) {
  std::size_t end = 0;
  int units = 0;
  while (end < name.size()) {
    const std::size_t length = SequenceLength(static_cast<unsigned char>(name[end]));
    // A four-byte sequence takes two UTF-16 units. After 38 ASCII letters an emoji would make 40,
    // over the limit of 39, so the cut falls before it.
    const int width = length == 4 ? 2 : 1;
    if (units + width > kLongestName) break;
    units += width;
    // The min keeps a sequence broken off at the end of the name from pushing end past its size.
    end += std::min(length, name.size() - end);
  }
  if (end == name.size()) return std::string(name);
  return std::string(name.substr(0, end));
}

// The lambda owns its copy of the name, so it does not depend on the caller's string when it runs.
void Analytics::EventCloud2(std::string name) {
  MainThreadExecuter::executeInUpdate(
      [name = std::move(name)] { services::AnalyticsService::Instance().LogEvent(name); });
}

void Analytics::EventSocial(std::string name) {
  MainThreadExecuter::executeInUpdate([name = std::move(name)] {
    engine::Log::Info("Social: " + name);
    services::SocialSdk::Instance().LogAppEvent(name);
  });
}

void Analytics::Event(std::string name, const nlohmann::ordered_json& customFields) {
  services::StatsSdk::Instance().NewDesignEvent(std::move(name), customFields);
}

void Analytics::Event(std::string name, services::AnalyticsParameters parameters) {
  if (!Ready()) {
    queues().keyParams.push_back({std::move(name), std::move(parameters)});
    return;
  }
  // With the flag off this event is dropped, but those already queued stay until a parameter event
  // arrives with the flag on.
  if (!queues().enabled) return;
  services::AnalyticsService& service = services::AnalyticsService::Instance();
  for (const KeyParms& waiting : queues().keyParams) service.LogEvent(waiting.Key, waiting.Params);
  queues().keyParams.clear();
  service.LogEvent(std::move(name), parameters);
}

void Analytics::EventAD(Ad::ADType adType, AdEventParameter adEventParm,
                        std::string_view position) {
  const std::string typeName(engine::EnumNames<Ad::ADType>::Name(adType));
  const std::string stepName(engine::EnumNames<AdEventParameter>::Name(adEventParm));
  engine::Log::Info("eventad_" + typeName + "_" + stepName + "_" + std::string(position));
  // Event would queue an early call; this test skips it instead, and only the stats SDK hears of
  // that step.
  if (Ready()) {
    Event(typeName,
          services::AnalyticsParameters{{"type", stepName}, {"position", std::string(position)}});
  }
  services::StatsSdk::Instance().NewDesignEvent(
      typeName, {{"type", stepName}, {"position", std::string(position)}});
}

// The _f variants differ from the plain ones only in the event name they send.
void Analytics::LevelStart(int level) { SendLevel(LevelStart_Hx, level); }
void Analytics::LevelStart_f(int level) { SendLevel(LevelfStart_Hx, level); }

void Analytics::LevelComplete(int level, float time, std::string_view wp) {
  SendLevelEnd(LevelComplete_Hx, level, time, wp);
}

void Analytics::LevelComplete_f(int level, float time, std::string_view wp) {
  SendLevelEnd(LevelfComplete_Hx, level, time, wp);
}

void Analytics::LevelFailed(int level, float time, std::string_view wp) {
  SendLevelEnd(LevelFail_Hx, level, time, wp);
}

void Analytics::LevelFailed_f(int level, float time, std::string_view wp) {
  SendLevelEnd(LevelfFail_Hx, level, time, wp);
}

// Logs fixed samples straight to the service, past the readiness test, the queues and the flag.
void Analytics::TestEvent() {
  services::AnalyticsService& service = services::AnalyticsService::Instance();
  service.LogEvent("login");
  service.LogEvent("progress", {{"percent", 0.4}});
  service.LogEvent("post_score", {{"score", std::int64_t{42}}});
  service.LogEvent("join_group", {{"group_id", std::string("spoon_welders")}});
  service.LogEvent(
      "level_up",
      {{"level", std::int64_t{5}}, {"character", std::string("mrspoon")}, {"hit_accuracy", 3.14}});
}

// These return the live lists, so a change made through them changes what the next flush sends.
std::vector<std::string>& Analytics::EventList() { return queues().events; }
std::vector<KeyParms>& Analytics::EventKeyParamsList() { return queues().keyParams; }
std::vector<std::string>& Analytics::EventSocialList() { return queues().social; }
bool Analytics::IsEnableAnalytics() { return queues().enabled; }
void Analytics::SetIsEnableAnalytics(bool enabled) { queues().enabled = enabled; }

bool Analytics::Ready() { return CloudMgr::Instance().CloudInitialized; }

void Analytics::SendLevel(std::string_view name, int level) {
  if (!Ready()) return;
  Event(std::string(name), services::AnalyticsParameters{{"level_number", std::int64_t{level}}});
}

void Analytics::SendLevelEnd(std::string_view name, int level, float time, std::string_view wp) {
  // As in SendLevel, a level that ends before the service is ready is not recorded, not even
  // later.
  if (!Ready()) return;
  Event(std::string(name), services::AnalyticsParameters{{"level_number", std::int64_t{level}},
                                                         {"level_time", static_cast<double>(time)},
                                                         {"level_wp", std::string(wp)}});
}

}  // namespace HxSDK::Analytics
