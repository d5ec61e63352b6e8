#pragma once

namespace engine {

// The headless runtime: steps frames with a fixed real frame time, so runs repeat to the bit.
class Runtime {
 public:
  static constexpr float kDefaultFrameTime = 1.0f / 60.0f;

  static void Step();
  static void Run(int frames);
  static void SetFrameTime(float seconds);
  static float frameTime();
  static void Reset();
};

}  // namespace engine
