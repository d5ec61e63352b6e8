#pragma once
#include <coroutine>

namespace engine {

struct SequenceTask;

// A timed sequence: a coroutine a component starts with StartSequence. It does nothing until
// started; `co_await` on another Sequence runs that one to its end first.
class Sequence {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle finished) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    // The started sequence this frame belongs to; set when it is started or awaited.
    SequenceTask* task = nullptr;
    // The sequence awaiting this one, resumed when this one ends.
    Handle parent;

    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception();
  };

  Sequence(Sequence&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Sequence& operator=(Sequence&& other) noexcept;
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence();

  // Awaiting a sequence from inside another one.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle awaiting);
  void await_resume() const noexcept {}

  // Hands the coroutine frame over to the scheduler.
  Handle Release();

 private:
  explicit Sequence(Handle handle) : handle_(handle) {}

  Handle handle_;
};

}  // namespace engine
