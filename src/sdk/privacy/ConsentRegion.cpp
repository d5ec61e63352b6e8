/*
 * Decides whether consent rules apply by downloading a JSON answer and reading one boolean from
 * it. Query handles the address and the transfer, then passes the body to FromAnswer.
 */
#include "sdk/privacy/ConsentRegion.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/WebRequest.h"

namespace HxSDK {

bool ConsentRegion::Query(std::string_view url) {
  if (!url.starts_with("https://")) {
    engine::Log::Error("AD: EU_QUERY_URL is not https: " + std::string(url));
    return true;
  }
  engine::WebRequest request{std::string(url)};
  request.timeout = kTimeoutSeconds;
  request.Wait();
  if (request.result() != engine::WebRequest::Result::Success) {
    engine::Log::Error("AD: Download EU_QUERY_URL Error: " + request.error());
    return true;
  }
  const std::string text = request.text();
  engine::Log::Info("AD: Download EU_QUERY_URL: " + text);
  return FromAnswer(text);
}

bool ConsentRegion::FromAnswer(std::string_view text) {
  // With exceptions turned off, malformed text yields a discarded value, which is not an object
  // and so returns true below.
  const nlohmann::json answer = nlohmann::json::parse(text, nullptr, false);
  if (!answer.is_object()) return true;
  const auto found = answer.find("is_request_in_eea_or_unknown");
  if (found == answer.end() || !found->is_boolean()) return true;
  return found->get<bool>();
}

}  // namespace HxSDK
