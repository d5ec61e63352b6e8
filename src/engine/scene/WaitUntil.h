#pragma once
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/scene/Sequence.h"
#include "engine/scene/SequenceScheduler.h"

namespace engine {

// g++ 12 destroys a lambda temporary twice when it is written inside a co_await expression, so
// `co_await WaitUntil([ref] {...})` with a capture that has a destructor (Ref, shared_ptr, string)
// would corrupt it. Such lambdas must be named first; captures of pointers, `this` and plain
// values are fine inline.
template <class F>
concept SafeInCoAwait =
    std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>;

// Checked once a frame, in the sequence phase, from the frame after the wait began.
struct WaitUntil {
  template <class F>
  requires std::is_invocable_r_v<bool, F&>
  explicit WaitUntil(F&& c) : condition(std::forward<F>(c)) {
    static_assert(SafeInCoAwait<F>,
                  "name this lambda before co_await WaitUntil(name): its captures have "
                  "destructors, and g++ 12 destroys such temporaries twice");
  }
  std::function<bool()> condition;

  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle handle) const {
    SequenceScheduler::SuspendUntil(handle, &condition);
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
