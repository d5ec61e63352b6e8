#pragma once
#include <functional>
#include <utility>

#include "engine/scene/Sequence.h"
#include "engine/scene/SequenceScheduler.h"

namespace engine {

// Checked once a frame, in the sequence phase, from the frame after the wait began.
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  std::function<bool()> condition;

  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle handle) const {
    SequenceScheduler::SuspendUntil(handle, &condition);
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
