/*
 * Fetches configuration values and holds them back until they are activated. FetchAsync either
 * answers from the cache or a forced outcome, or sends a web request that the Read sequence polls;
 * both ways end in Finish, which logs the outcome and calls back. Take puts parsed values into
 * fetched_, ActivateAsync copies them to active_, and GetValue reads active_ alone. The state in
 * info_ decides whether the next fetch may be answered from the cache.
 */
#include "services/RemoteConfigService.h"

#include <cmath>
#include <memory>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/ShippedFiles.h"
#include "engine/platform/WebRequest.h"
#include "engine/scene/NextFrame.h"
#include "services/ServiceHost.h"
#include "services/ServiceSettings.h"

namespace services {
namespace {

std::int64_t Now() { return engine::Clock::Current().NowUnixSeconds(); }

std::string SourceAddress(const std::string& url) {
  // A scheme or an absolute path is used as it stands; a bare name such as "RemoteConfig.json" is
  // looked up among the shipped files.
  if (url.find("://") != std::string::npos || std::filesystem::path(url).is_absolute()) return url;
  return engine::ShippedFiles::Path(url).string();
}

TaskResult Faulted(std::string text) {
  return {TaskOutcome::Faulted, {TaskError{true, "FetchFailed", std::move(text)}}};
}

// Polls the request each frame until it is done or the time is up; the request is dropped (and
// so aborted) when the time runs out.
engine::Sequence Read(std::shared_ptr<engine::WebRequest> request, float timeoutSeconds,
                      std::function<void(const engine::WebRequest*)> done) {
  const float deadline = engine::Time::unscaledTime() + timeoutSeconds;
  while (!request->isDone() && engine::Time::unscaledTime() < deadline)
    co_await engine::NextFrame();
  // Asked again after the loop, so a request that finishes in the frame the deadline passes still
  // counts. A null pointer tells the callback that time ran out.
  done(request->isDone() ? request.get() : nullptr);
}

}  // namespace

void RemoteConfigService::FetchAsync(std::int64_t cacheExpirationSeconds,
                                     std::function<void(const TaskResult&)> then) {
  log_.Record("call", "Fetch", {{"cacheExpirationSeconds", cacheExpirationSeconds}});
  // With a fetch at 1000 and an expiration of 60, the cache answers up to 1059 and 1060 reads
  // again. A failed or pending status is not fresh however young the values are, so the next fetch
  // reads the source.
  const bool fresh = info_.lastFetchStatus == LastFetchStatus::Success &&
                     Now() - info_.fetchTime < cacheExpirationSeconds;
  // A forced outcome wins over a fresh cache. The fresh and pending cases leave the result as
  // TaskResult starts out.
  if (fresh || script.fetch != Forced::None) {
    TaskResult result;
    if (script.fetch == Forced::Throttled) {
      info_.lastFetchStatus = LastFetchStatus::Failure;
      info_.lastFetchFailureReason = FetchFailureReason::Throttled;
      info_.throttledEndTime = Now() + script.throttleSeconds;
      result = Faulted("throttled");
    } else if (script.fetch == Forced::Pending) {
      info_.lastFetchStatus = LastFetchStatus::Pending;
    } else if (script.fetch == Forced::Cancelled) {
      // A cancelled fetch leaves what the service knew of the fetch before it.
      result.outcome = TaskOutcome::Cancelled;
    }
    // Even an answer that is already known waits a frame, so `then` does not run inside
    // FetchAsync. Finish reads info_ when it runs, so the status it logs is the one of that later
    // frame.
    ServiceHost::Later(0.0f, [this, then, result] { Finish(then, result); });
    return;
  }
  const ServiceSettings& settings = ServiceSettings::Current();
  const std::string source = SourceAddress(settings.remoteConfigUrl);
  auto request = engine::WebRequest::Get(source);
  // Kept more than the poll's limit, so the deadline in Read comes first: 10.0 gives 11 and 2.5
  // gives 4.
  request->timeout = static_cast<int>(std::ceil(settings.remoteConfigTimeoutSeconds)) + 1;
  request->SendWebRequest();
  ServiceHost::Start(Read(request, settings.remoteConfigTimeoutSeconds,
                          [this, then, source](const engine::WebRequest* answer) {
                            TaskResult result;
                            if (!answer) {
                              engine::Log::Error("remote config: " + source + " timed out");
                              result = Faulted("timed out");
                            } else if (answer->result() != engine::WebRequest::Result::Success) {
                              engine::Log::Error("remote config: " + source + ": " +
                                                 answer->error());
                              result = Faulted(answer->error());
                            } else if (!Take(answer->text(), source)) {
                              result = Faulted("malformed");
                            }
                            // Take has already noted a success in info_, so only a fault is left
                            // to write. The fetch time stays that of the last successful fetch.
                            if (result.outcome == TaskOutcome::Faulted) {
                              info_.lastFetchStatus = LastFetchStatus::Failure;
                              info_.lastFetchFailureReason = FetchFailureReason::Error;
                            }
                            Finish(then, result);
                          }));
}

void RemoteConfigService::ActivateAsync(std::function<void(bool)> then) {
  // Compared before the copy, since afterwards the two maps would be equal. A fetch that brought
  // the same values reports no change.
  const bool changed = fetchedNew_ && fetched_ != active_;
  // The new values are readable as soon as this call returns; only the callback waits for a later
  // frame.
  if (fetchedNew_) active_ = fetched_;
  fetchedNew_ = false;
  log_.Record("call", "Activate", {{"changed", changed}});
  ServiceHost::Later(0.0f, [then = std::move(then), changed] {
    if (then) then(changed);
  });
}

std::optional<std::string> RemoteConfigService::GetValue(std::string_view key) const {
  const auto found = active_.find(key);
  if (found == active_.end()) return std::nullopt;
  return found->second;
}

void RemoteConfigService::Finish(const std::function<void(const TaskResult&)>& then,
                                 TaskResult result) {
  log_.Record("result", "Fetch",
              {{"outcome", engine::EnumNames<TaskOutcome>::Name(result.outcome)},
               {"status", engine::EnumNames<LastFetchStatus>::Name(info_.lastFetchStatus)}});
  if (then) then(result);
}

bool RemoteConfigService::Take(std::string_view text, const std::string& source) {
  std::optional<RemoteValues::Values> values = RemoteValues::Read(text, source);
  if (!values) return false;
  // The new values replace the earlier fetch whole, so a key missing from this text is gone after
  // activation. Malformed text has returned above with nothing touched.
  fetched_ = std::move(*values);
  fetchedNew_ = true;
  info_.lastFetchStatus = LastFetchStatus::Success;
  info_.fetchTime = Now();
  return true;
}

}  // namespace services
