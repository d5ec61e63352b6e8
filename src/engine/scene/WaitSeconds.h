#pragma once
#include "engine/core/Time.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/SequenceScheduler.h"

namespace engine {

// Waits in scaled time: stands still while the time scale is 0.
struct WaitSeconds {
  explicit WaitSeconds(float s) : seconds(s) {}
  float seconds;

  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle handle) const {
    SequenceScheduler::SuspendUntilTime(handle, SequenceWait::Seconds,
                                        static_cast<double>(Time::time()) + seconds);
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
