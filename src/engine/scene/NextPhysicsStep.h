#pragma once
#include "engine/scene/Sequence.h"
#include "engine/scene/SequenceScheduler.h"

namespace engine {

// Resumes in the next fixed step, after FixedUpdate and before the physics world steps.
struct NextPhysicsStep {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle handle) const {
    SequenceScheduler::Suspend(handle, SequenceWait::PhysicsStep);
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
