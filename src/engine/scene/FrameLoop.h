#pragma once
#include <cstdint>
#include <functional>

#include "engine/scene/FramePhase.h"

namespace engine {

using FrameHookId = std::uint64_t;

// One frame, always in this order:
//  1. Input hooks (input is sampled);
//  2. SceneLoad hooks (a due scene load is carried out);
//  3. per fixed step of the scaled-time accumulator (none at time scale 0): FixedUpdate,
//     sequences waiting for the physics step, PhysicsStep hooks;
//  4. Start of components not yet started, then Update in creation order;
//  5. sequences resume (next frame, scaled and real waits, conditions, async operations);
//  6. AfterUpdate hooks (tweens, navigation agents), then Animation hooks (animators);
//  7. LateUpdate;
//  8. Render hooks;
//  9. sequences waiting for the end of the frame, EndOfFrame hooks, deferred destruction.
// Hooks of one phase run in registration order.
class FrameLoop {
 public:
  static FrameHookId AddHook(FramePhase phase, std::function<void()> hook);
  static void RemoveHook(FrameHookId id);

  // Runs one frame; the real frame time is capped at 1/3 s before the time scale applies.
  static void RunFrame(float realDeltaSeconds);
  // Fixed steps taken by the latest frame.
  static int fixedStepsLastFrame();
  static void Reset();
};

}  // namespace engine
