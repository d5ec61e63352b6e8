#include "engine/platform/HttpTransfer.h"

#include <curl/curl.h>

#include <mutex>

namespace engine {

namespace {

constexpr long kConnectTimeoutSeconds = 15;

void InitCurlOnce() {
  // Global init is not thread-safe, so it runs once before the first worker starts.
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

HttpTransfer::HttpTransfer(std::string url, int timeoutSeconds, std::FILE* file) : file_(file) {
  InitCurlOnce();
  worker_ = std::thread(&HttpTransfer::Run, this, std::move(url), timeoutSeconds);
}

HttpTransfer::~HttpTransfer() {
  abort_ = true;
  if (worker_.joinable()) worker_.join();
}

HttpTransfer::Outcome HttpTransfer::Take() {
  if (worker_.joinable()) worker_.join();
  return std::move(outcome_);
}

void HttpTransfer::Run(std::string url, int timeoutSeconds) {
  CURL* curl = curl_easy_init();
  char errorText[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT,
                   static_cast<long>(timeoutSeconds > 0 ? timeoutSeconds : 0));
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &HttpTransfer::OnBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &HttpTransfer::OnProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);

  const CURLcode rc = curl_easy_perform(curl);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &outcome_.status);
  outcome_.complete = rc == CURLE_OK;
  outcome_.writeFailed = rc == CURLE_WRITE_ERROR;
  if (rc != CURLE_OK) outcome_.error = *errorText ? errorText : curl_easy_strerror(rc);
  if (rc == CURLE_OK) progress_ = 1.0f;
  curl_easy_cleanup(curl);
  finished_.store(true, std::memory_order_release);
}

size_t HttpTransfer::OnBody(char* data, size_t size, size_t count, void* self) {
  auto* transfer = static_cast<HttpTransfer*>(self);
  const size_t bytes = size * count;
  if (transfer->file_) return std::fwrite(data, 1, bytes, transfer->file_);
  transfer->outcome_.body.insert(transfer->outcome_.body.end(), data, data + bytes);
  return bytes;
}

int HttpTransfer::OnProgress(void* self, long long total, long long now, long long, long long) {
  auto* transfer = static_cast<HttpTransfer*>(self);
  if (total > 0) transfer->progress_.store(static_cast<float>(now) / static_cast<float>(total));
  return transfer->abort_ ? 1 : 0;
}

}  // namespace engine
