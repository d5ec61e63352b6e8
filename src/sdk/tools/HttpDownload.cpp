/*
 * Downloads a body as a sequence that waits for the request without blocking, then hands the
 * result to the callback and reports it to analytics.
 */
#include "sdk/tools/HttpDownload.h"

#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/WebRequest.h"
#include "sdk/analytics/Analytics.h"

namespace HxSDK::Tools {

engine::Sequence HttpDownload::GetData(std::string uri, Callback getData) const {
  // The time-out is copied here, so changing timeoutSeconds later does not affect a download
  // already created.
  return Fetch(std::move(uri), std::move(getData), timeoutSeconds);
}

// The parameters are taken by value because the coroutine outlives the call; references could
// dangle after the first suspension.
engine::Sequence HttpDownload::Fetch(std::string uri, Callback getData, int timeoutSeconds) {
  const std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(std::move(uri));
  request->timeout = timeoutSeconds;
  request->SendWebRequest();
  co_await *request;
  // The request itself fails a body shorter than its announced length.
  if (request->result() != engine::WebRequest::Result::Success) {
    if (getData) getData(std::nullopt);
    engine::Log::Error("HttpDownload Error: " + request->error());
    Analytics::Analytics::Event({"HttpDownload", "Failed", request->error()}, {1});
    co_return;
  }
  if (getData) getData(request->data());
  Analytics::Analytics::Event(std::vector<std::string>{"HttpDownload", "Success"}, {});
}

}  // namespace HxSDK::Tools
