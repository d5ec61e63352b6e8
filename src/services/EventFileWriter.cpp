#include "services/EventFileWriter.h"

#include <chrono>
#include <system_error>

#include "engine/core/Log.h"

namespace services {
namespace {

constexpr std::size_t kBatch = 256;

}  // namespace

EventFileWriter::EventFileWriter() : thread_([this] { Run(); }) {}

EventFileWriter::~EventFileWriter() {
  {
    std::lock_guard guard(lock_);
    stop_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void EventFileWriter::Append(std::filesystem::path file, nlohmann::ordered_json line) {
  bool full = false;
  {
    std::lock_guard guard(lock_);
    waiting_.emplace_back(std::move(file), std::move(line));
    ++appended_;
    full = waiting_.size() >= kBatch;
  }
  if (full) wake_.notify_one();
}

void EventFileWriter::Flush() {
  std::unique_lock guard(lock_);
  const std::size_t target = appended_;
  flushing_ = true;
  wake_.notify_one();
  written_.wait(guard, [&] { return done_ >= target; });
}

void EventFileWriter::Run() {
  std::unique_lock guard(lock_);
  std::vector<Line> batch;
  for (;;) {
    wake_.wait_for(guard, std::chrono::milliseconds(50),
                   [this] { return stop_ || flushing_ || waiting_.size() >= kBatch; });
    batch.swap(waiting_);
    flushing_ = false;
    const bool stopping = stop_;
    guard.unlock();
    Write(batch);
    guard.lock();
    done_ += batch.size();
    batch.clear();
    written_.notify_all();
    if (stopping && waiting_.empty()) return;
  }
}

void EventFileWriter::Write(std::vector<Line>& batch) {
  for (auto& [path, line] : batch) {
    auto open = files_.find(path);
    if (open == files_.end()) {
      std::error_code ignored;
      std::filesystem::create_directories(path.parent_path(), ignored);
      open = files_.emplace(path, std::ofstream(path, std::ios::app)).first;
      if (!open->second) engine::Log::Error("services: cannot write " + path.string());
    }
    // Recorded text can come from outside; a stray byte must not stop the writer.
    if (open->second)
      open->second << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  }
  for (auto& [path, file] : files_) file.flush();
}

}  // namespace services
