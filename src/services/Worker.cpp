/*
 * Runs posted jobs one at a time, in posting order, on a single background thread. lock_ guards
 * the queue and both flags; wake_ tells the thread of a job or a stop, idle_ tells waiters that it
 * has run dry.
 */
#include "services/Worker.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "services/StandIn.h"

namespace services {

Worker::Worker() : thread_([this] { Run(); }) {}

Worker::~Worker() {
  {
    std::lock_guard guard(lock_);
    stop_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void Worker::Post(std::function<void()> job) {
  Worker& worker = StandIn<Worker>();
  {
    std::lock_guard guard(worker.lock_);
    worker.jobs_.push_back(std::move(job));
  }
  worker.wake_.notify_one();
}

void Worker::WaitIdle() {
  Worker& worker = StandIn<Worker>();
  std::unique_lock guard(worker.lock_);
  worker.idle_.wait(guard, [&] { return worker.jobs_.empty() && !worker.busy_; });
}

void Worker::Run() {
  std::unique_lock guard(lock_);
  for (;;) {
    wake_.wait(guard, [this] { return stop_ || !jobs_.empty(); });
    // Empty here means stop_ is set, so queued jobs still run before the thread ends.
    if (jobs_.empty()) return;
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    busy_ = true;
    // Unlocked so that a job may itself call Post; busy_ keeps WaitIdle waiting meanwhile.
    guard.unlock();
    try {
      job();
    } catch (const std::exception& error) {
      engine::Log::Error(std::string("services: worker job failed: ") + error.what());
    }
    guard.lock();
    busy_ = false;
    if (jobs_.empty()) idle_.notify_all();
  }
}

}  // namespace services
