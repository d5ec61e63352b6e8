#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/HttpTransfer.h"
#include "engine/platform/ScriptedWeb.h"
#include "engine/scene/AsyncOperation.h"

namespace engine {

// A GET of a file:// address, a plain file path, or an http(s) address. http(s) runs on a
// worker thread and follows redirects only to https (SecureAddress); its outcome is taken over on
// the main thread the first time anything asks (isDone, result, ...), so a sequence can `co_await`
// the request and a caller may poll it.
class WebRequest : public AsyncOperation {
 public:
  enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

  static std::shared_ptr<WebRequest> Get(std::string url);
  // The body goes to a temporary file beside `path`, renamed to `path` only when it all arrived
  // with a success status; any failure leaves no file at `path`.
  static std::shared_ptr<WebRequest> Download(std::string url, std::filesystem::path path);

  explicit WebRequest(std::string url, std::optional<std::filesystem::path> downloadPath = {});
  ~WebRequest() override;  // a request still running is aborted

  // Starts the request once; file reads are done when it returns. Returns the request itself.
  WebRequest& SendWebRequest();
  // Blocks until the request is done, for callers that must have the answer before going on.
  void Wait();

  // Whole seconds for an http(s) request; 0 waits as long as it takes.
  int timeout = 0;
  // The largest http(s) body taken; a longer one fails the request and keeps nothing. A games
  // list is kilobytes and a promotional picture at most a few megabytes.
  static constexpr std::size_t kDefaultMaxBytes = 8 * 1024 * 1024;
  std::size_t maxBytes = kDefaultMaxBytes;

  const std::string& url() const { return url_; }
  bool isDone() const override;
  float progress() const override;
  Result result() const;
  // Empty on success.
  const std::string& error() const;
  // The HTTP status; 0 for file reads and when no response came.
  long responseCode() const;
  // The body; empty for downloads to a file.
  const std::vector<std::uint8_t>& data() const;
  std::string text() const;

 private:
  void ReadFile(const std::filesystem::path& file);
  void StartHttp();
  void Poll() const;
  void FinishHttp();
  void FinishScripted(const ScriptedWeb::Answer& answer, std::FILE* file);
  void FinishWith(HttpTransfer::Outcome outcome);
  void Fail(Result result, std::string error);
  void Succeed();
  std::FILE* OpenPartFile();
  void DiscardPartFile();
  bool CommitPartFile();

  std::string url_;
  std::optional<std::filesystem::path> downloadPath_;
  std::filesystem::path partPath_;
  std::FILE* partFile_ = nullptr;
  bool sent_ = false;
  Result result_ = Result::InProgress;
  std::string error_;
  long responseCode_ = 0;
  std::vector<std::uint8_t> data_;
  std::unique_ptr<HttpTransfer> transfer_;
};

}  // namespace engine
