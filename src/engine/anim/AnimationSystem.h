#pragma once

namespace engine {

class Animator;
class Animation;

// Advances every awake animator and legacy clip player once a frame in FramePhase::Animation.
// The hook is added with the first registration and again after a static-state reset.
class AnimationSystem {
 public:
  static void Add(Animator& animator);
  static void Add(Animation& animation);
  // One pass over the live, active and enabled players with `deltaTime` scaled seconds.
  static void Step(float deltaTime);
};

}  // namespace engine
