#pragma once
#include <chrono>

#include "engine/scene/Component.h"
#include "engine/scene/FrameLoop.h"

// Times the engine's physics steps and navigation update inside the running frames: a sequence
// resumed just before each step marks its start, a hook run just after it its end. Start it once
// the map is loaded, so the engine's own hooks come before the probe's.
class EngineProbe : public engine::Component {
 public:
  void Begin();
  void OnDestroy() override;
  // Physics and navigation time since the last call, in milliseconds.
  double TakeMs();

 private:
  using Clock = std::chrono::steady_clock;

  engine::Sequence BeforePhysicsSteps();
  engine::Sequence BeforeNavigation();
  void Add(Clock::time_point since);

  Clock::time_point physicsStart_;
  Clock::time_point navigationStart_;
  double ms_ = 0.0;
  engine::FrameHookId physicsHook_ = 0;
  engine::FrameHookId navigationHook_ = 0;
};
