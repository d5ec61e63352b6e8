#pragma once
#include "engine/core/Time.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/SequenceScheduler.h"

namespace engine {

// Waits in unscaled time, so it runs on while the game is stopped.
struct WaitRealSeconds {
  explicit WaitRealSeconds(float s) : seconds(s) {}
  float seconds;

  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle handle) const {
    SequenceScheduler::SuspendUntilTime(handle, SequenceWait::RealSeconds,
                                        static_cast<double>(Time::unscaledTime()) + seconds);
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
