#pragma once
#include "engine/scene/Sequence.h"
#include "engine/scene/SequenceScheduler.h"

namespace engine {

// Resumes at the end of this frame, after rendering and before deferred destruction.
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle handle) const {
    SequenceScheduler::Suspend(handle, SequenceWait::EndOfFrame);
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
