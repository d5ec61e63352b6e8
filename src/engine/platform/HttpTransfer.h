#pragma once
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// One http(s) GET on a worker thread. The owner polls finished() on the main thread
// and reads the outcome only after it reads true.
class HttpTransfer {
 public:
  struct Outcome {
    long status = 0;           // 0: no HTTP response at all
    bool complete = false;     // the whole body arrived
    bool writeFailed = false;  // the body could not be written to the file
    bool tooLarge = false;     // the body passed the transfer's byte limit and was dropped
    std::string error;
    std::vector<std::uint8_t> body;  // empty when the body went to a file
  };

  // With `file` the body is written there instead of kept in memory; the caller owns the file.
  // A redirect is followed only to an address SecureAddress accepts.
  HttpTransfer(std::string url, int timeoutSeconds, std::FILE* file, std::size_t maxBytes);
  ~HttpTransfer();  // aborts a transfer still running and waits for its thread
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  bool finished() const { return finished_.load(std::memory_order_acquire); }
  float progress() const { return progress_.load(std::memory_order_relaxed); }
  // Joins the worker; call once finished() is true.
  Outcome Take();

 private:
  void Run(std::string url, int timeoutSeconds);
  // Sets the time left of the whole request on the next hop; false when none is left.
  bool LimitTime(void* curl, int timeoutSeconds) const;
  void DropBody();
  static size_t OnBody(char* data, size_t size, size_t count, void* self);
  static int OnProgress(void* self, long long total, long long now, long long, long long);

  std::FILE* file_;
  const std::size_t maxBytes_;
  std::size_t received_ = 0;
  std::chrono::steady_clock::time_point start_;
  Outcome outcome_;
  std::atomic<bool> finished_{false};
  std::atomic<bool> abort_{false};
  std::atomic<float> progress_{0.0f};
  std::thread worker_;
};

}  // namespace engine
