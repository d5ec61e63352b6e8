/*
 * Runs one GET from url to final result. A local file is read at once on the calling thread, while
 * other addresses go to an HttpTransfer or take a ready answer from ScriptedWeb. Both http routes
 * meet in FinishWith, which picks the result. The getters for state and body call Poll first, and
 * that is how a finished transfer's outcome reaches the object. For a download, the part file
 * stays open from OpenPartFile until it is either committed to its final name or discarded.
 */
#include "engine/platform/WebRequest.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "engine/platform/HttpTransfer.h"
#include "engine/platform/ScriptedWeb.h"

namespace engine {

namespace {

// Gives 0 to 15, or -1 for a character that is no hex digit, which PercentDecode uses as its
// validity test.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Decodes in one pass, so "%2541" becomes "%41" and not "A". A percent sign without two hex digits
// after it is kept as it stands.
std::string PercentDecode(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
        HexDigit(text[i + 2]) >= 0) {
      out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The file a file:// address or a plain path names; nothing for other schemes.
std::optional<std::filesystem::path> LocalFile(std::string_view url) {
  constexpr std::string_view kFileScheme = "file://";
  if (url.starts_with(kFileScheme)) {
    url.remove_prefix(kFileScheme.size());
    if (url.starts_with("localhost/")) url.remove_prefix(std::string_view("localhost").size());
    return std::filesystem::path(PercentDecode(url));
  }
  // A plain path is taken literally, without percent decoding. A colon anywhere in it makes it
  // count as an address with a scheme.
  if (url.find(':') == std::string_view::npos) return std::filesystem::path(url);
  return std::nullopt;
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
  return std::make_shared<WebRequest>(std::move(url));
}

std::shared_ptr<WebRequest> WebRequest::Download(std::string url, std::filesystem::path path) {
  return std::make_shared<WebRequest>(std::move(url), std::move(path));
}

WebRequest::WebRequest(std::string url, std::optional<std::filesystem::path> downloadPath)
    : url_(std::move(url)), downloadPath_(std::move(downloadPath)) {}

// The transfer was handed the part file's stream, so it has to go before that stream is closed and
// the file removed.
WebRequest::~WebRequest() {
  transfer_.reset();
  DiscardPartFile();
}

WebRequest& WebRequest::SendWebRequest() {
  // A request is good for one run: sending it again after it ended, even in failure, does nothing.
  if (sent_) return *this;
  sent_ = true;
  if (const auto file = LocalFile(url_)) {
    ReadFile(*file);
  } else {
    StartHttp();
  }
  return *this;
}

// Starts the request if nobody has. File reads and scripted answers leave no transfer, so there is
// nothing left to wait for.
void WebRequest::Wait() {
  SendWebRequest();
  if (transfer_) FinishHttp();
}

bool WebRequest::isDone() const {
  Poll();
  return AsyncOperation::isDone();
}

float WebRequest::progress() const {
  Poll();
  return transfer_ ? transfer_->progress() : AsyncOperation::progress();
}

WebRequest::Result WebRequest::result() const {
  Poll();
  return result_;
}

const std::string& WebRequest::error() const {
  Poll();
  return error_;
}

long WebRequest::responseCode() const {
  Poll();
  return responseCode_;
}

const std::vector<std::uint8_t>& WebRequest::data() const {
  Poll();
  return data_;
}

std::string WebRequest::text() const {
  const auto& bytes = data();
  return {bytes.begin(), bytes.end()};
}

void WebRequest::ReadFile(const std::filesystem::path& file) {
  std::FILE* in = std::fopen(file.c_str(), "rb");
  if (!in)
    return Fail(Result::ConnectionError,
                "cannot read " + file.string() + ": " + std::strerror(errno));
  char buffer[64 * 1024];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0)
    data_.insert(data_.end(), buffer, buffer + n);
  const bool failed = std::ferror(in);
  // Saved before fclose, which may overwrite errno.
  const int readErrno = errno;
  std::fclose(in);
  if (failed) {
    data_.clear();
    return Fail(Result::ConnectionError,
                "cannot read " + file.string() + ": " + std::strerror(readErrno));
  }
  if (!downloadPath_) return Succeed();
  std::FILE* out = OpenPartFile();
  if (!out) return;
  // Writing is buffered, so a full disk may show up only at the flush in CommitPartFile. An empty
  // file passes, as 0 bytes written equals 0 wanted.
  const bool written = std::fwrite(data_.data(), 1, data_.size(), out) == data_.size();
  data_.clear();
  if (!written) return Fail(Result::DataProcessingError, "cannot write " + partPath_.string());
  Succeed();
}

void WebRequest::StartHttp() {
  std::FILE* file = nullptr;
  if (downloadPath_ && !(file = OpenPartFile())) return;
  // With a scripted answer no transfer is made, and the request is over before SendWebRequest
  // returns.
  if (const auto answer = ScriptedWeb::Find(url_)) return FinishScripted(*answer, file);
  // timeout and maxBytes are handed over here, so callers set them before sending.
  transfer_ = std::make_unique<HttpTransfer>(url_, timeout, file, maxBytes);
}

// Ends the request the way the transfer would have with this answer.
void WebRequest::FinishScripted(const ScriptedWeb::Answer& answer, std::FILE* file) {
  HttpTransfer::Outcome outcome;
  outcome.status = answer.status;
  outcome.complete = !answer.cutShort;
  if (!outcome.complete) outcome.error = "the connection closed before the whole body came";
  outcome.tooLarge = answer.body.size() > maxBytes;
  // A body over the limit contributes nothing, and a cut one its first half, rounded down: 9 bytes
  // give 4.
  const std::string_view body = std::string_view(answer.body)
                                    .substr(0, outcome.tooLarge  ? 0
                                               : answer.cutShort ? answer.body.size() / 2
                                                                 : answer.body.size());
  if (file)
    outcome.writeFailed = std::fwrite(body.data(), 1, body.size(), file) != body.size();
  else
    outcome.body.assign(body.begin(), body.end());
  FinishWith(std::move(outcome));
}

void WebRequest::Poll() const {
  // Taking the worker's outcome over changes state, but only as the answer to a question
  // the main thread asks; the request looks the same to every caller.
  if (transfer_ && transfer_->finished()) const_cast<WebRequest*>(this)->FinishHttp();
}

void WebRequest::FinishHttp() {
  HttpTransfer::Outcome outcome = transfer_->Take();
  // Dropped before FinishWith, so the stream has no other user when it is committed or discarded,
  // and a later Poll can't take the outcome twice.
  transfer_.reset();
  FinishWith(std::move(outcome));
}

// The order of the checks decides which failure is reported when several apply. A 404 whose body
// also failed to write is a ProtocolError, while a 200 cut off midway is a ConnectionError that
// still has response code 200. The status and body are stored first, so an error page can be read
// through data().
void WebRequest::FinishWith(HttpTransfer::Outcome outcome) {
  responseCode_ = outcome.status;
  data_ = std::move(outcome.body);
  if (outcome.status == 0) return Fail(Result::ConnectionError, outcome.error);
  if (outcome.tooLarge)
    return Fail(Result::DataProcessingError,
                "the body is larger than " + std::to_string(maxBytes) + " bytes");
  if (outcome.status >= 400)
    return Fail(Result::ProtocolError, "HTTP error " + std::to_string(outcome.status));
  if (outcome.writeFailed)
    return Fail(Result::DataProcessingError, "cannot write " + partPath_.string());
  if (!outcome.complete) return Fail(Result::ConnectionError, outcome.error);
  Succeed();
}

// The result and error are in place before MarkDone, so whoever sees the request done also sees
// why it ended.
void WebRequest::Fail(Result result, std::string error) {
  DiscardPartFile();
  result_ = result;
  error_ = std::move(error);
  MarkDone();
}

void WebRequest::Succeed() {
  // A failed commit has already stored its own error and marked the request done.
  if (downloadPath_ && !CommitPartFile()) return;
  result_ = Result::Success;
  MarkDone();
}

std::FILE* WebRequest::OpenPartFile() {
  // The temporary file sits in the target's folder, which keeps the later rename within one file
  // system. mkstemp replaces the X's in the string itself, so pattern then holds the real name.
  std::string pattern = downloadPath_->string() + ".part-XXXXXX";
  const int fd = mkstemp(pattern.data());
  if (fd < 0) {
    Fail(Result::DataProcessingError, "cannot create " + pattern + ": " + std::strerror(errno));
    return nullptr;
  }
  partPath_ = pattern;
  partFile_ = fdopen(fd, "wb");
  return partFile_;
}

// A non-null partFile_ means an uncommitted part file exists. Without one this does nothing, so
// both Fail and the destructor may call it.
void WebRequest::DiscardPartFile() {
  if (!partFile_) return;
  std::fclose(partFile_);
  partFile_ = nullptr;
  std::error_code ec;
  std::filesystem::remove(partPath_, ec);
}

bool WebRequest::CommitPartFile() {
  // The bytes are forced to disk before the rename, so a crash can't leave the final name on a
  // file whose content was never stored.
  const bool flushed = std::fflush(partFile_) == 0 && fsync(fileno(partFile_)) == 0;
  const bool closed = std::fclose(partFile_) == 0;
  partFile_ = nullptr;
  std::error_code ec;
  if (flushed && closed) std::filesystem::rename(partPath_, *downloadPath_, ec);
  if (flushed && closed && !ec) return true;
  // Cleaned up here and not through Fail, because DiscardPartFile skips its work once partFile_ is
  // null.
  std::filesystem::remove(partPath_, ec);
  result_ = Result::DataProcessingError;
  error_ = "cannot complete " + downloadPath_->string();
  MarkDone();
  return false;
}

}  // namespace engine
