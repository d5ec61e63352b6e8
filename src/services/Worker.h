#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace services {

// The one thread of the stand-ins, for what the real services deliver on threads of their own.
class Worker {
 public:
  Worker();
  ~Worker();  // runs what is queued, then stops
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  // Any thread.
  static void Post(std::function<void()> job);
  // Blocks until every job posted so far has run.
  static void WaitIdle();

 private:
  void Run();

  std::mutex lock_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> jobs_;
  bool busy_ = false;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace services
