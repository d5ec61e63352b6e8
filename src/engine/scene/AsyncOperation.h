#pragma once
#include <concepts>
#include <memory>
#include <utility>

#include "engine/scene/Sequence.h"

namespace engine {

// Work that finishes over several frames (a scene load, a web request). A sequence that awaits
// one is resumed, in the sequence phase of a frame, once isDone() reads true.
class AsyncOperation {
 public:
  struct Awaiter {
    AsyncOperation* operation;
    // Lives in the awaiting coroutine's frame, so it keeps a shared operation alive while waiting.
    std::shared_ptr<AsyncOperation> held;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle handle);
    void await_resume() const noexcept {}
  };

  AsyncOperation() = default;
  AsyncOperation(const AsyncOperation&) = delete;
  AsyncOperation& operator=(const AsyncOperation&) = delete;
  virtual ~AsyncOperation() = default;

  virtual bool isDone() const { return done_; }
  virtual float progress() const { return progress_; }

  // Read by scene loads: while false, the load holds at progress 0.9.
  bool allowSceneActivation = true;

  // `co_await op` on an operation the caller keeps alive until it is done.
  Awaiter operator co_await() & { return {this, nullptr}; }

 protected:
  void SetProgress(float value) { progress_ = value; }
  void MarkDone() {
    progress_ = 1.0f;
    done_ = true;
  }

 private:
  bool done_ = false;
  float progress_ = 0.0f;
};

// `co_await op` on a shared operation keeps it alive while the sequence waits.
template <class T>
requires std::derived_from<T, AsyncOperation> AsyncOperation::Awaiter operator co_await(
    const std::shared_ptr<T>& operation) {
  return {operation.get(), std::static_pointer_cast<AsyncOperation>(operation)};
}

}  // namespace engine
