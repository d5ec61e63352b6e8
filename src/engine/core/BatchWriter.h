#pragma once
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

// Hands items to a write function on a thread of its own, so the caller pays no system call.
// Items go out in order, in batches: when `batchSize` wait, on Flush, or every `period`; all that
// waits is written before the writer is destroyed.
template <typename Item>
class BatchWriter {
 public:
  using WriteBatch = std::function<void(std::vector<Item>&)>;

  BatchWriter(std::size_t batchSize, std::chrono::milliseconds period, WriteBatch write)
      : batchSize_(batchSize),
        period_(period),
        write_(std::move(write)),
        thread_([this] { Run(); }) {}

  ~BatchWriter() {
    {
      std::lock_guard guard(lock_);
      stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }

  BatchWriter(const BatchWriter&) = delete;
  BatchWriter& operator=(const BatchWriter&) = delete;

  void Push(Item item) {
    bool full = false;
    {
      std::lock_guard guard(lock_);
      waiting_.push_back(std::move(item));
      ++queued_;
      full = waiting_.size() >= batchSize_;
    }
    if (full) wake_.notify_one();
  }

  // Blocks until every item pushed so far has been written.
  void Flush() {
    std::unique_lock guard(lock_);
    const std::size_t target = queued_;
    flushing_ = true;
    wake_.notify_one();
    written_.wait(guard, [&] { return done_ >= target; });
  }

 private:
  void Run() {
    std::vector<Item> batch;
    std::unique_lock guard(lock_);
    for (;;) {
      wake_.wait_for(guard, period_,
                     [this] { return stop_ || flushing_ || waiting_.size() >= batchSize_; });
      batch.swap(waiting_);
      flushing_ = false;
      const bool stopping = stop_;
      guard.unlock();
      write_(batch);
      guard.lock();
      done_ += batch.size();
      batch.clear();
      written_.notify_all();
      if (stopping && waiting_.empty()) return;
    }
  }

  const std::size_t batchSize_;
  const std::chrono::milliseconds period_;
  const WriteBatch write_;
  std::mutex lock_;
  std::condition_variable wake_;
  std::condition_variable written_;
  std::vector<Item> waiting_;
  std::size_t queued_ = 0;
  std::size_t done_ = 0;
  bool stop_ = false;
  bool flushing_ = false;
  std::thread thread_;  // last, so it starts once everything above is made
};

}  // namespace engine
