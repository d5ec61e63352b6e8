#pragma once
#include "engine/scene/Sequence.h"
#include "engine/scene/SequenceScheduler.h"

namespace engine {

// Resumes in the sequence phase of the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle handle) const {
    SequenceScheduler::Suspend(handle, SequenceWait::NextFrame);
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
