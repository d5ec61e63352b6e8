#pragma once
#include "engine/core/Vector3.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/Ref.h"
#include "support/EngineTest.h"

// The shipped test arena loaded, its mesh built from the scene: two floors with a gap between them
// (z 8 to 10) crossed by a jump link at x = 0, a wall across the southern floor (x -6 to 6, z -4.5
// to -3.5), a platform (x 10 to 18, z -18 to -10, top at 2) reached by a ramp from z = -2, and a
// few crates.
class NavArenaTest : public EngineTest {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override;

  // An agent on a new object at `position`.
  engine::Ref<engine::NavMeshAgent> MakeAgent(engine::Vector3 position);
  // Steps frames until `done` or `maxFrames`; returns the frames taken (maxFrames + 1 if never).
  template <class Done>
  int StepUntil(Done done, int maxFrames) {
    for (int frame = 1; frame <= maxFrames; ++frame) {
      Step();
      if (done()) return frame;
    }
    return maxFrames + 1;
  }
};
