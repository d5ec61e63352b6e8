/*
 * Runs a blocking libcurl request on its own thread and leaves the result in outcome_ for the
 * owner. Run() asks one address at a time and follows redirects itself, while OnBody() collects
 * data and OnProgress() reports progress and notices an abort. The worker alone writes outcome_
 * until it sets finished_; the owner reaches it through Take(), which joins first.
 */
#include "engine/platform/HttpTransfer.h"

#include <curl/curl.h>
#include <unistd.h>

#include <mutex>

#include "engine/platform/SecureAddress.h"

namespace engine {

namespace {

constexpr long kConnectTimeoutSeconds = 15;
constexpr int kMaxRedirects = 10;

void InitCurlOnce() {
  // Global init is not thread-safe, so it runs once before the first worker starts.
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

HttpTransfer::HttpTransfer(std::string url, int timeoutSeconds, std::FILE* file,
                           std::size_t maxBytes)
    : file_(file), maxBytes_(maxBytes), start_(std::chrono::steady_clock::now()) {
  // Must come before the thread starts, because the worker uses curl at once.
  InitCurlOnce();
  worker_ = std::thread(&HttpTransfer::Run, this, std::move(url), timeoutSeconds);
}

HttpTransfer::~HttpTransfer() {
  // The flag is noticed at the next OnProgress() call, so the join can wait a moment. Without the
  // join the worker would go on using a destroyed object.
  abort_ = true;
  if (worker_.joinable()) worker_.join();
}

HttpTransfer::Outcome HttpTransfer::Take() {
  if (worker_.joinable()) worker_.join();
  // The outcome is moved out, so it can be taken only once.
  return std::move(outcome_);
}

void HttpTransfer::Run(std::string url, int timeoutSeconds) {
  CURL* curl = curl_easy_init();
  char errorText[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects are followed here, hop by hop, so that each target is checked before it is asked:
  // an https address must not be sent on to plain http.
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  // Keeps curl from using signals for timeouts, which does not work with several threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes_));
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &HttpTransfer::OnBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
  // Curl calls the progress function only with this switched off, and aborting depends on that
  // function.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &HttpTransfer::OnProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);

  CURLcode rc = CURLE_OK;
  std::string refusal;
  for (int hop = 0;; ++hop) {
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    if (!LimitTime(curl, timeoutSeconds)) {
      rc = CURLE_OPERATION_TIMEDOUT;
      break;
    }
    rc = curl_easy_perform(curl);
    // Read even after a failure, so a response cut off midway still reports its status.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &outcome_.status);
    char* next = nullptr;
    if (rc != CURLE_OK) break;
    if (curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &next) != CURLE_OK || !next) break;
    // Hop 0 is the original request, so ten redirects are followed and an eleventh is refused.
    if (hop == kMaxRedirects) refusal = "too many redirects";
    if (!SecureAddress::IsSecure(next)) refusal = "redirect to " + std::string(next) + " refused";
    DropBody();
    if (!refusal.empty()) break;
    url = next;
  }
  // Taken before DropBody() sets received_ back to zero. The curl code covers an announced length
  // over the limit, where no body need have arrived.
  outcome_.tooLarge = received_ > maxBytes_ || rc == CURLE_FILESIZE_EXCEEDED;
  if (outcome_.tooLarge) DropBody();
  outcome_.complete = rc == CURLE_OK && refusal.empty();
  // OnBody() stops an oversized body by returning 0, which curl reports as a write error too. With
  // a limit of 100 and two chunks of 60, received_ is 120: tooLarge is set and writeFailed is not.
  outcome_.writeFailed = outcome_.writeFailed || (rc == CURLE_WRITE_ERROR && !outcome_.tooLarge);
  if (!refusal.empty()) {
    outcome_.error = refusal;
  } else if (rc != CURLE_OK) {
    outcome_.error = *errorText ? errorText : curl_easy_strerror(rc);
  }
  if (outcome_.complete) progress_ = 1.0f;
  curl_easy_cleanup(curl);
  // Has to stay the last write: the release pairs with the acquire in finished() and makes the
  // whole outcome visible to the owner.
  finished_.store(true, std::memory_order_release);
}

bool HttpTransfer::LimitTime(void* curl, int timeoutSeconds) const {
  if (timeoutSeconds <= 0) return true;
  const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - start_);
  // The limit covers all hops together: with 30 seconds allowed and 12500 ms spent, the next hop
  // gets 17500 ms. Zero must not reach curl, which reads it as no limit.
  const long left = timeoutSeconds * 1000L - static_cast<long>(spent.count());
  if (left <= 0) return false;
  curl_easy_setopt(static_cast<CURL*>(curl), CURLOPT_TIMEOUT_MS, left);
  return true;
}

// What came before a redirect or past the limit is no part of the answer.
void HttpTransfer::DropBody() {
  received_ = 0;
  outcome_.body.clear();
  if (file_) {
    // Buffered bytes are flushed first so they cannot land in the file after it is cut. Truncating
    // leaves the position alone, hence the rewind.
    std::fflush(file_);
    if (ftruncate(fileno(file_), 0) != 0) outcome_.writeFailed = true;
    std::rewind(file_);
  }
}

size_t HttpTransfer::OnBody(char* data, size_t size, size_t count, void* self) {
  auto* transfer = static_cast<HttpTransfer*>(self);
  const size_t bytes = size * count;
  // A body without an announced length is stopped here once it passes the limit.
  transfer->received_ += bytes;
  if (transfer->received_ > transfer->maxBytes_) return 0;
  if (transfer->file_) return std::fwrite(data, 1, bytes, transfer->file_);
  transfer->outcome_.body.insert(transfer->outcome_.body.end(), data, data + bytes);
  return bytes;
}

int HttpTransfer::OnProgress(void* self, long long total, long long now, long long, long long) {
  auto* transfer = static_cast<HttpTransfer*>(self);
  // The total is zero while the length is unknown; progress then keeps its last value.
  if (total > 0) transfer->progress_.store(static_cast<float>(now) / static_cast<float>(total));
  return transfer->abort_ ? 1 : 0;
}

}  // namespace engine
