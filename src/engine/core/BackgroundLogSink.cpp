#include "engine/core/BackgroundLogSink.h"

#include <chrono>

namespace engine {
namespace {

constexpr std::size_t kBatch = 512;

}  // namespace

BackgroundLogSink::BackgroundLogSink(std::shared_ptr<LogSink> inner)
    : inner_(std::move(inner)), thread_([this] { Run(); }) {}

BackgroundLogSink::~BackgroundLogSink() {
  {
    std::lock_guard guard(lock_);
    stop_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void BackgroundLogSink::Write(LogLevel level, std::string_view text) {
  bool full = false;
  {
    std::lock_guard guard(lock_);
    waiting_.emplace_back(level, std::string(text));
    ++queued_;
    full = waiting_.size() == kBatch;
  }
  if (full) wake_.notify_one();
}

void BackgroundLogSink::Flush() {
  std::unique_lock guard(lock_);
  const std::size_t target = queued_;
  flushing_ = true;
  wake_.notify_one();
  written_.wait(guard, [&] { return done_ >= target; });
}

void BackgroundLogSink::Run() {
  std::vector<std::pair<LogLevel, std::string>> batch;
  std::unique_lock guard(lock_);
  for (;;) {
    wake_.wait_for(guard, std::chrono::milliseconds(20),
                   [this] { return stop_ || flushing_ || waiting_.size() >= kBatch; });
    batch.swap(waiting_);
    flushing_ = false;
    const bool stopping = stop_;
    guard.unlock();
    for (const auto& [level, text] : batch) inner_->Write(level, text);
    guard.lock();
    done_ += batch.size();
    batch.clear();
    written_.notify_all();
    if (stopping && waiting_.empty()) return;
  }
}

}  // namespace engine
