/*
 * Adds up the time from a start mark, set by an endless coroutine, to the frame hook that follows
 * it, for physics and navigation alike. TakeMs hands out the sum and starts again from zero.
 */
#include "EngineProbe.h"

void EngineProbe::Begin() {
  physicsHook_ =
      engine::FrameLoop::AddHook(engine::FramePhase::PhysicsStep, [this] { Add(physicsStart_); });
  navigationHook_ = engine::FrameLoop::AddHook(engine::FramePhase::AfterUpdate,
                                               [this] { Add(navigationStart_); });
  StartSequence(BeforePhysicsSteps());
  StartSequence(BeforeNavigation());
}

void EngineProbe::OnDestroy() {
  // A zero id means the hook was never added. The hooks capture this object, so they must not
  // outlive it.
  if (physicsHook_) engine::FrameLoop::RemoveHook(physicsHook_);
  if (navigationHook_) engine::FrameLoop::RemoveHook(navigationHook_);
}

double EngineProbe::TakeMs() {
  const double ms = ms_;
  ms_ = 0.0;
  return ms;
}

engine::Sequence EngineProbe::BeforePhysicsSteps() {
  for (;;) {
    co_await engine::NextPhysicsStep();
    physicsStart_ = Clock::now();
  }
}

engine::Sequence EngineProbe::BeforeNavigation() {
  for (;;) {
    co_await engine::NextFrame();
    navigationStart_ = Clock::now();
  }
}

void EngineProbe::Add(Clock::time_point since) {
  ms_ += std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}
